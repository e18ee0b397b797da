#pragma once

#include "core/Types.h"
#include "engine/Node.h"

namespace kovrane {

// The shortcuts to the lobby's popups that the server has switched on, two to a row.
class ListFunctions : public engine::Node {
public:
    // `onChosen` runs before the shortcut does, so that the holder can get out of the popup's way.
    explicit ListFunctions(Callback<> onChosen) : ListFunctions(Place::Lobby, std::move(onChosen)) {}

    static void onFriends();
    static void onRanking();
    static void onPayment();
    static void onShop();

protected:
    enum class Place { Lobby, Table };

    ListFunctions(Place place, Callback<> onChosen);

private:
    void addEntry(const std::string& caption, void (*open)());

    Callback<> onChosen_;
};

// The same without the shop.
class ListFunctionsInGame : public ListFunctions {
public:
    explicit ListFunctionsInGame(Callback<> onChosen) : ListFunctions(Place::Table, std::move(onChosen)) {}
};

}  // namespace kovrane
