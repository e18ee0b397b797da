#include <filesystem>

#include "core/Hooks.h"
#include "core/RPath0.h"
#include "core/RPhoto.h"
#include "core/RText.h"
#include "core/RunnableUrlPhoto.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "tests/core/network/NetworkFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace kovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Downloads : public NetworkFixture {
protected:
    Downloads() {
        state().setMiniGameMode(false);
        state().resourceBaseUrl = web.url();
        Stage::getInstance()->getScene()->addChild(downloads);
    }

    void steps(int count = 1) { run(count, 0.01F); }

    void scan(const std::vector<std::string>& names) {
        for (const std::string& name : names) web.serve(name, "content of " + name);
        RPath0::getInstance()->entries.assign(names);
        downloads->startResourceDownload();
    }

    std::string saved(const std::string& name) const {
        const engine::Data data =
            engine::FileUtils::getInstance()->getDataFromFile(writableDirectory() + name);
        return {data.begin(), data.end()};
    }

    standin::WebServer& web = server.web();
    RunnableUrlPhoto* downloads = RunnableUrlPhoto::getInstance();
};

TEST_F(Downloads, FetchWhatIsMissingLoadingScreenFirstAndRetryAtTheBack) {
    std::vector<std::string> names{"", "res/", "a.png", "cards/b.png"};
    names.resize(21);
    names.push_back("loading.png");
    web.fail("a.png", 1);
    scan(names);
    EXPECT_EQ(state().resourceFileCount, 4);

    steps(5);
    EXPECT_TRUE(state().isDownloading());
    EXPECT_EQ(state().resourceFilesDone, 3);
    steps();
    EXPECT_FALSE(state().isDownloading());
    EXPECT_THAT(web.requests(), ElementsAre("loading.png", "a.png", "cards/b.png", "loading.png", "a.png"));
    EXPECT_EQ(saved("cards/b.png"), "content of cards/b.png");

    scan(names);
    EXPECT_EQ(state().resourceFileCount, 0);
    EXPECT_FALSE(state().isDownloading());
}

TEST_F(Downloads, UnsafeNamesAndTheMiniGameModeFetchNothingAndHoldNothingUp) {
    scan({"../x.png", "a/../../x.png", "/tmp/x.png", "./user-defaults.json", "user-defaults.json/x.png"});
    downloads->addFile("../y.png");
    EXPECT_FALSE(state().isDownloading());

    state().setMiniGameMode(true);
    scan({"a.png"});
    EXPECT_FALSE(state().isDownloading());
    EXPECT_FALSE(state().resourceListReady);
    steps(5);
    EXPECT_THAT(web.requests(), IsEmpty());
}

TEST_F(Downloads, AFileThatCannotBeWrittenIsNotDone) {
    std::filesystem::create_directory(writableDirectory() + "a.png");
    scan({"a.png"});
    steps(4);
    EXPECT_TRUE(state().isDownloading());
    EXPECT_THAT(engine::filesUnder(writableDirectory()), IsEmpty());

    std::filesystem::remove(writableDirectory() + "a.png");
    steps(2);
    EXPECT_FALSE(state().isDownloading());
    EXPECT_EQ(saved("a.png"), "content of a.png");
}

TEST_F(Downloads, OnlyTheLatestScansFilesCountTowardsItsProgress) {
    downloads->addFile("extra.png");
    web.serve("extra.png", "extra");
    scan({"in-flight.png", "left-over.png"});
    steps(2);
    web.fail("new.png", 3);
    scan({"new.png"});
    EXPECT_EQ(state().resourceFileCount, 2);

    steps(3);
    EXPECT_THAT(engine::filesUnder(writableDirectory()),
                ElementsAre("extra.png", "in-flight.png", "left-over.png"));
    EXPECT_EQ(state().resourceFilesDone, 1);
    steps(5);
    EXPECT_FALSE(state().isDownloading());
}

TEST_F(Downloads, AnAddedFileIsAskedForOnceAndAgainAfterEachPauseUntilItComes) {
    downloads->addFile("late.png");
    downloads->addFile("late.png");
    web.fail("late.png", 3);
    steps(20);
    EXPECT_EQ(web.requests().size(), 1u) << "no flood of requests";
    scan({});
    EXPECT_EQ(state().resourceFileCount, 1) << "a later scan waits for it too";

    web.serve("late.png", "late");
    steps(3 * 200 + 20);
    EXPECT_EQ(web.requests().size(), 4u);
    EXPECT_EQ(saved("late.png"), "late");
    EXPECT_FALSE(state().isDownloading());
}

class Photos : public Downloads {
protected:
    Photos() {
        state().photoUrlPart1 = web.url() + "one/";
        state().photoUrlPart2 = web.url() + "two/";
        auto& texts = RText::getInstance()->entries;
        texts.set(354, "/picture");
        texts.set(12, ".png");
        texts.set(353, "https://partner.example/");
        writeImage("picture.png", {6, 4});
        for (int id = 1; id <= 9; ++id) web.serve("one/" + std::to_string(id) + ".png", saved("picture.png"));
    }

    static engine::Sprite* ask(double id) { return RPhoto::getInstance()->createPhotoSprite(id, 1); }

    // Asks in every step, as a view does. Answers how many steps it took, or -1.
    int stepsToShow(double id, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (ask(id)) return i;
            steps();
        }
        return -1;
    }
};

TEST_F(Photos, TheAddressFollowsFromTheIdAndTheServerByte) {
    EXPECT_EQ(make<OPhoto>(1e8, 1)->getUrl(), web.url() + "one/100000000.png");
    EXPECT_EQ(make<OPhoto>(7.9, 0)->getUrl(), web.url() + "two/7.png");
    EXPECT_EQ(make<OPhoto>(1e8 + 1, 1)->getUrl(), "https://partner.example/100000001/picture");
}

TEST_F(Photos, ComeAfterTheResourceFilesAndOnlyOncePerIdAndServer) {
    scan({"a.png"});
    EXPECT_EQ(stepsToShow(1), 3);
    EXPECT_EQ(ask(1)->getContentSize(), (Size{6, 4}));
    EXPECT_FALSE(RPhoto::getInstance()->createPhotoSprite(1, 2));
    steps(5);
    EXPECT_THAT(web.requests(), ElementsAre("a.png", "one/1.png", "two/1.png"));
}

TEST_F(Photos, AreTriedThreeTimesFourSecondsApartEvenWithAFullStore) {
    state().photoCacheLimit = 1;
    ASSERT_GT(stepsToShow(1), 0);
    web.fail("one/2.png", 2);
    EXPECT_NEAR(stepsToShow(2), 803, 2);

    web.fail("one/3.png", 3);
    EXPECT_EQ(stepsToShow(3), -1);
    EXPECT_EQ(std::ranges::count(web.requests(), "one/3.png"), 3);
}

TEST_F(Photos, BytesThatAreNoPictureGiveNoSpriteAndNoSecondDownload) {
    web.serve("one/1.png", "<html>");
    web.serve("one/2.png", "");
    for (const double id : {1.0, 2.0, std::nan("")}) EXPECT_EQ(stepsToShow(id, 10), -1);
    EXPECT_EQ(web.requests().size(), 2u);
}

TEST_F(Photos, AFullStoreDropsTheOldestButNeverTheFirstOrTheUsersOwn) {
    struct User : UserHooks {
        bool isProtectedPhoto(double id) override { return id == 2; }
    };
    UserHooks::install<User>();
    state().photoCacheLimit = 4;
    for (const int id : {1, 2, 3, 4, 5}) ASSERT_GT(stepsToShow(id), 0);
    for (const int id : {1, 2, 4, 5}) EXPECT_TRUE(ask(id)) << id;
    EXPECT_FALSE(ask(3));
}

TEST_F(Photos, MoreViewsThanTheStoreHoldsDoNotCrowdEachOtherOut) {
    state().photoCacheLimit = 2;
    std::vector<int> waiting{1, 2, 3, 4, 5};
    for (int i = 0; i < 10; ++i) {
        std::erase_if(waiting, [](int id) { return ask(id) != nullptr; });
        steps();
    }
    EXPECT_THAT(waiting, IsEmpty());
    EXPECT_EQ(web.requests().size(), 5u);
}

}  // namespace
}  // namespace kovrane
