#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/DirectoryFiles.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/detail/DirectoryListing.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using Files = PlatformFixture;
using Settings = PlatformFixture;

TEST_F(Files, FindsShippedFilesByNameAndOthersByFullPath) {
    FileUtils& files = *FileUtils::getInstance();
    EXPECT_EQ(files.getResourcePath(), fs::canonical("/proc/self/exe").parent_path() / "resources/");
    ASSERT_TRUE(files.writeDataToFile(bytes("one"), path("shipped/art/a.png")));
    ASSERT_TRUE(files.writeDataToFile(bytes("two"), path("b.png")));
    files.setResourcePath(path("shipped"));

    EXPECT_EQ(files.getDataFromFile("art/a.png"), bytes("one"));
    EXPECT_EQ(files.getDataFromFile(files.getWritablePath() + "b.png"), bytes("two"));
    for (const std::string& name : std::vector<std::string>{"", "art", "b.png", path()}) {
        EXPECT_FALSE(files.isFileExist(name)) << name;
        EXPECT_TRUE(files.getDataFromFile(name).empty()) << name;
    }
    // A directory and a name are found as the path that they make together.
    const std::tuple<std::string, std::string, bool> joined[] = {
        {"art/", "a.png", true},       {"art", "/a.png", true}, {path(), "b.png", true},
        {"", path("b.png"), true},     {"art/", "", false},     {"", "art", false},
        {"art/", "/art/a.png", false}, {path(), "", false},     {path("shipped/"), "art/a.png", true}};
    for (const auto& [directory, name, exists] : joined) {
        EXPECT_EQ(files.isFileExist(directory, name), exists) << directory << name;
    }
}

// The answers are those of the moment, for files that others write or remove in the writable directory. The
// shipped files are those that were there when their directory was set.
TEST_F(Files, LookUpsSeeWhatIsThereNow) {
    FileUtils& files = *FileUtils::getInstance();
    for (const char* name : {"shipped/a.png", "other/a.png", "b.png"}) {
        ASSERT_TRUE(files.writeDataToFile(bytes(name), path(name)));
    }
    files.setResourcePath(path("shipped"));
    EXPECT_TRUE(files.isFileExist("a.png"));
    EXPECT_FALSE(files.isFileExist("c.png"));
    EXPECT_FALSE(files.isFileExist(path(), "c.png"));
    ASSERT_TRUE(files.writeDataToFile(bytes("c"), path("shipped/c.png")));
    ASSERT_TRUE(files.writeDataToFile(bytes("c"), path("c.png")));
    EXPECT_FALSE(files.isFileExist("c.png"));
    files.setResourcePath(path("shipped"));
    EXPECT_TRUE(files.isFileExist("c.png"));
    EXPECT_EQ(files.fullPathForFilename("c.png"), path("shipped/c.png"));
    EXPECT_EQ(files.findFile("c.png").value().path, path("shipped/c.png"));
    for (const std::string& name :
         std::vector<std::string>{"c.png", "/c.png", "./c.png",
                                  "../" + fs::path(path()).parent_path().filename().string() + "/c.png"}) {
        EXPECT_TRUE(files.isFileExist(path(), name)) << name;
        EXPECT_TRUE(files.isFileExist(path() + name)) << name;
    }
    fs::remove(path("shipped/c.png"));
    fs::remove(path("c.png"));
    files.setResourcePath(path("shipped"));
    EXPECT_FALSE(files.isFileExist("c.png"));
    EXPECT_FALSE(files.isFileExist(path(), "c.png"));
    EXPECT_FALSE(files.isFileExist(path("c.png")));

    files.setResourcePath(path("other"));
    EXPECT_EQ(files.getDataFromFile("a.png"), bytes("other/a.png"));
    EXPECT_EQ(files.getDataFromFile(path("b.png")), bytes("b.png"));
    EXPECT_FALSE(files.isFileExist(path("shipped/"), "c.png"));
    EXPECT_TRUE(files.isFileExist(path("shipped/"), "a.png"));
}

// Looking a shipped file up in the listing gives what looking it up in the directory gives.
TEST_F(Files, TheListingOfTheShippedFilesAnswersAsTheDirectory) {
    const std::string shipped = path("shipped/");
    for (const char* name : {"a.png", "art/b.png"}) {
        ASSERT_TRUE(FileUtils::writeDataToFile(bytes("x"), shipped + name));
    }
    fs::create_symlink(shipped + "a.png", shipped + "link.png");
    fs::create_symlink(shipped + "gone.png", shipped + "dangling.png");
    fs::create_directory_symlink(shipped + "art", shipped + "artlink");
    FileUtils& files = *FileUtils::getInstance();
    files.setResourcePath(shipped);

    std::vector<std::string> names{
        "a.png",         "art/b.png",        "art",         "art/",    "art//b.png", "art/./b.png",
        "art/../a.png",  "art/c.png",        "c.png",       "c/b.png", "link.png",   "dangling.png",
        "artlink/b.png", "a.png/",           "a.png/b.png", "",        ".",          "..",
        "./a.png",       "../shipped/a.png", "../b.png",    "A.PNG"};
    names.emplace_back(300, 'a');
    // The system reads a path up to a NUL.
    names.emplace_back("a.png\0x", 7);
    for (const std::string& name : names) {
        std::error_code ignored;
        const bool isFile = fs::is_regular_file(shipped + name.c_str(), ignored);
        EXPECT_EQ(files.isFileExist(name), isFile) << name;
        EXPECT_EQ(files.isFileExist(shipped, name), isFile) << name;
        EXPECT_EQ(files.fullPathForFilename(name), isFile ? shipped + name : "") << name;
        EXPECT_EQ(files.findFile(name).has_value(), isFile) << name;
        EXPECT_EQ(files.getDataFromFile(name), isFile ? bytes("x") : Data()) << name;
    }
}

// A player may clear the client's own directory while it runs; what it then downloads must be found again.
TEST_F(Files, LookUpsFollowAWritableDirectoryThatWasMadeAgain) {
    FileUtils& files = *FileUtils::getInstance();
    ASSERT_TRUE(files.writeDataToFile(bytes("a"), path("a.png")));
    fs::remove_all(path());
    ASSERT_TRUE(files.writeDataToFile(bytes("b"), path("b.png")));
    EXPECT_TRUE(files.isFileExist(path("b.png")));
    EXPECT_TRUE(files.isFileExist(path(), "b.png"));
    EXPECT_EQ(files.fullPathForFilename(path("b.png")), path("b.png"));
    EXPECT_EQ(files.getDataFromFile(path("b.png")), bytes("b"));
    EXPECT_FALSE(files.isFileExist(path("a.png")));
}

TEST_F(Files, TheUsersDirectoryLiesUnderTheDataHomeAndIsPrivate) {
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    shutDownPlatform();
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), path("data/kovrane/"));
    EXPECT_EQ(fs::status(path("data/kovrane")).permissions(), fs::perms::owner_all);
}

TEST_F(Files, AFailedWriteLeavesNothingBehind) {
    ASSERT_TRUE(FileUtils::writeDataToFile(bytes("kept"), path("folder/file")));
    EXPECT_FALSE(FileUtils::writeDataToFile(bytes("new"), path("folder")));
    EXPECT_FALSE(FileUtils::writeDataToFile(bytes("new"), path("folder/file/below")));
    EXPECT_THAT(filesUnder(path()), ElementsAre("folder/file"));
}

TEST_F(Files, ConfinedNamesCannotLeaveTheirDirectory) {
    for (const char* name : {"a.png", "cards/a.png", "a..b.png", "..a.png", "lá bài.png"}) {
        EXPECT_TRUE(FileUtils::isConfinedName(name)) << name;
    }
    for (const char* name :
         {"", ".", "..", "../a.png", "a/../../b.png", "/etc/a.png", "a.d/", "..\\a.png", "c:a.png"}) {
        EXPECT_FALSE(FileUtils::isConfinedName(name)) << name;
    }
    EXPECT_FALSE(FileUtils::isConfinedName(std::string("..\0.png", 7)));
}

// Every name of up to seven letters, dots and slashes is judged as the parts of its path say.
TEST_F(Files, ConfinedNamesAreThoseWhosePathStaysBelowItsDirectory) {
    const auto staysBelow = [](const std::string& name) {
        const fs::path path(name);
        if (path.is_absolute() || !path.has_filename() || path.filename() == ".") return false;
        return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    };
    std::vector<std::string> names{""};
    for (std::size_t first = 0; first < names.size() && names[first].size() < 7; ++first) {
        for (const char letter : {'a', '.', '/'}) names.push_back(names[first] + letter);
    }
    for (const std::string& name : names) {
        EXPECT_EQ(FileUtils::isConfinedName(name), staysBelow(name)) << name;
    }
}

TEST_F(Files, ManyNamesInOneDirectoryAreFoundAsOneByOne) {
    FileUtils& files = *FileUtils::getInstance();
    const std::string directory = path("art/");
    for (const char* name : {"a.png", "sub/b.png", ".partial-c"}) {
        ASSERT_TRUE(files.writeDataToFile(bytes("x"), directory + name));
    }
    fs::create_symlink(directory + "a.png", directory + "link.png");
    fs::create_symlink(directory + "gone.png", directory + "dangling.png");
    fs::create_directory_symlink(directory + "sub", directory + "sublink");

    const DirectoryFiles listed(directory);
    ASSERT_TRUE(files.writeDataToFile(bytes("x"), directory + "later.png"));
    for (const char* name :
         {"a.png", "link.png", "sub/b.png", "sublink/b.png", "later.png", ".partial-c", "", ".", "..", "sub",
          "sublink", "dangling.png", "a.png/", "./a.png", "b.png", "A.PNG"}) {
        EXPECT_EQ(listed.isFileExist(name), files.isFileExist(directory + name)) << name;
    }
    // The names come from the server, which may not learn of files outside the directory.
    EXPECT_TRUE(files.isFileExist(directory + "../art/a.png"));
    EXPECT_FALSE(listed.isFileExist("../art/a.png"));
    EXPECT_FALSE(DirectoryFiles(path("none/")).isFileExist("a.png"));
}

// More names than the system gives in one reading, each of them long.
TEST_F(Files, AListingHoldsEveryNameOfALargeDirectory) {
    const std::string directory = path("many/");
    fs::create_directory(directory);
    const auto nameOf = [](int number) { return std::string(200, 'n') + std::to_string(number) + ".png"; };
    constexpr int kCount = 600;
    for (int number = 0; number < kCount; number += 2) std::ofstream(directory + nameOf(number)).put('x');

    const DirectoryListing listed(OpenDirectory(directory).descriptor(), ".");
    for (int number = 0; number < kCount; ++number) {
        ASSERT_EQ(listed.find(nameOf(number)),
                  number % 2 == 0 ? DirectoryListing::Entry::PlainFile : DirectoryListing::Entry::Missing)
            << number;
    }
}

// The server names the downloads, so it could choose names that share one hash. Whatever the hashes, finding
// a thousand names and as many missing ones takes no more comparisons than sorting them and searching by
// halves.
TEST_F(Files, NamesThatShareAHashCostAListingNoMoreThanASearchByHalves) {
    // Counts its comparisons of names, and gives every name one hash where `sameHash` is set.
    struct CountedOrder {
        std::size_t* comparisons;
        bool sameHash;

        std::size_t hash(std::string_view name) const { return sameHash ? 0 : NameOrder().hash(name); }
        std::strong_ordering compare(std::string_view left, std::string_view right) const {
            ++*comparisons;
            return left <=> right;
        }
    };
    constexpr std::size_t kCount = 1000;
    const std::string directory = path("many/");
    fs::create_directory(directory);
    const auto nameOf = [](std::size_t number) { return "n" + std::to_string(number) + ".png"; };
    for (std::size_t number = 0; number < kCount; ++number) {
        std::ofstream(directory + nameOf(number)).put('x');
    }

    // Sorting a thousand names takes about one and a half times a thousand times ten comparisons, searching
    // them twice that; a table that walked the names that share a hash would take hundreds of thousands.
    constexpr std::size_t kBound = 4 * kCount * 10;
    for (const bool sameHash : {false, true}) {
        std::size_t comparisons = 0;
        const CountedOrder order{&comparisons, sameHash};
        const DirectoryListing listed(OpenDirectory(directory).descriptor(), ".", order);
        for (std::size_t number = 0; number < kCount; ++number) {
            EXPECT_EQ(listed.find(nameOf(number), order), DirectoryListing::Entry::PlainFile) << number;
            EXPECT_EQ(listed.find(nameOf(number) + "x", order), DirectoryListing::Entry::Missing) << number;
        }
        EXPECT_LE(comparisons, kBound) << sameHash;
    }
}

TEST_F(Files, AStartRemovesPartialFilesAtAnyDepthButNotBeyondALink) {
    const TemporaryDirectory elsewhere;
    for (const std::string name : {".partial-a", "keep.partial-", "sub/.partial-b", "sub/deeper/.partial-c",
                                   ".partial-dir/.partial-d", ".partial-dir/kept"}) {
        ASSERT_TRUE(FileUtils::writeDataToFile(bytes("x"), path(name)));
    }
    ASSERT_TRUE(FileUtils::writeDataToFile(bytes("x"), elsewhere.path() + ".partial-e"));
    fs::create_directory_symlink(elsewhere.path(), path("outside"));
    restart();
    EXPECT_THAT(filesUnder(path()), ElementsAre(".partial-dir/kept", "keep.partial-"));
    EXPECT_THAT(filesUnder(elsewhere.path()), ElementsAre(".partial-e"));
}

TEST_F(Settings, SurviveARestartInOneOwnerOnlyFile) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("remember", true);
    settings->setIntegerForKey("least", INT32_MIN);
    settings->setFloatForKey("volume", 0.1F);
    settings->setStringForKey("name", "Nguyễn \"A\"\n");
    settings->setStringForKey("not text", "\xff");
    restart();

    settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("remember"));
    EXPECT_EQ(settings->getIntegerForKey("least"), INT32_MIN);
    EXPECT_EQ(settings->getFloatForKey("volume"), 0.1F);
    EXPECT_EQ(settings->getStringForKey("name"), "Nguyễn \"A\"\n");
    EXPECT_EQ(settings->getIntegerForKey("name", 7), 7);
    EXPECT_EQ(settings->getStringForKey("absent", "0"), "0");
    EXPECT_THAT(filesUnder(path()), ElementsAre(UserDefault::kFileName));
    EXPECT_EQ(fs::status(settings->getFilePath()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    const std::string file = path(UserDefault::kFileName);
    for (const char* damaged : {R"({"count": 3, "na)", "[3]", ""}) {
        restart();
        ASSERT_TRUE(FileUtils::writeDataToFile(bytes(damaged), file));
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("count", 1), 1);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(file + ".damaged"), bytes(damaged));
    }
}

}  // namespace
}  // namespace engine
