#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "popups/table/TableForms.h"
#include "ui/OList.h"

namespace kovrane {

class DantaInChim;

// The dice popup behind the floating button. It takes no bets, and shows the server's notice lines.
class TaiNoXiu : public UnavailableBox, public Singleton<TaiNoXiu> {
public:
    TaiNoXiu();

    void showIn(engine::Node& parent);
    // The state of the dice round, which is of no use without bets.
    void onMessage(DantaInChim&) {}

    void onEnter() override;
    void update(float delta) override;

private:
    void showNoticeLines();

    RefPtr<OList> noticeList_;
    std::vector<std::string> shownLines_;
};

}  // namespace kovrane
