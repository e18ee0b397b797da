// What the lobby asks of the server.

#include "core/Send.h"
#include "protocol/Ongvit.h"
#include "utils/Letters.h"

namespace kovrane {
namespace {

enum class OrderAnswer { WithValue = 1, Plain = 2 };

}  // namespace

void Ongvit::getFriendList(int userId, const std::string& userName, int page) {
    send(Command::GetFriendList, Int32{userId}, userName, Int32{page});
}

void Ongvit::searchPlayer(const std::string& name, int page) {
    send(Command::SearchPlayer, name, Utils::toSearchKey(name), Int32{page});
}

void Ongvit::sendFriendRequest(int onlineState, int userId, const std::string& userName) {
    send(Command::SendFriendRequest, Int32{onlineState}, Int32{userId}, userName);
}

void Ongvit::answerFriendRequest(bool accept, int userId, const std::string& userName) {
    send(Command::AnswerFriendRequest, Byte{accept}, Int32{userId}, userName);
}

void Ongvit::sendFriendRequest146(int userId) {
    send(Command::FriendRequest146, Int32{userId});
}

void Ongvit::getPlayerDetail(int userId) {
    send(Command::GetPlayerDetail, Int32{userId});
}

void Ongvit::getRanking(int kind, GameType gameType, int page) {
    send(Command::GetRanking, Byte{kind}, Byte{gameType}, Int32{page});
}

void Ongvit::sendRequest241(int userId) {
    send(Command::Request241, Int32{userId});
}

void Ongvit::sendRequest279(int userId, const std::string& userName) {
    send(Command::Request279, Int32{userId}, userName);
}

void Ongvit::sendRequest82() {
    send(Command::Request82);
}

void Ongvit::getNotifications(int page) {
    send(Command::GetNotifications, Int32{page});
}

void Ongvit::sendRequest257(double notificationId) {
    send(Command::Request257, NumberText{notificationId});
}

void Ongvit::sendRequest258(double notificationId) {
    send(Command::Request258, NumberText{notificationId});
}

void Ongvit::sendRequest230WithValue(int value, int notificationId) {
    send(Command::Request230, Byte{OrderAnswer::WithValue}, Int32{value}, Int32{notificationId});
}

void Ongvit::sendRequest230(int notificationId) {
    send(Command::Request230, Byte{OrderAnswer::Plain}, Int32{notificationId});
}

void Ongvit::getDailyBonusList() {
    send(Command::GetDailyBonusList);
}

void Ongvit::claimDailyBonus() {
    send(Command::ClaimDailyBonus);
}

void Ongvit::getPaymentOptions() {
    send(Command::GetPaymentOptions);
}

void Ongvit::sendCardPaymentDetails(int optionId, const std::string& firstCode, const std::string& secondCode,
                                    int amount) {
    send(Command::CardPayment, Byte{PaymentType::Card}, Int32{optionId}, firstCode, secondCode,
         Int32{amount});
}

void Ongvit::sendSmsPayment(int telco, int amount) {
    send(Command::SmsPayment, Byte{telco}, Int32{amount});
}

void Ongvit::getShopTypes() {
    send(Command::GetShopTypes, Byte{0});
}

void Ongvit::getShopItems(int typeId) {
    send(Command::GetShopItems, Byte{typeId});
}

void Ongvit::buyItem(int kind, int itemId, const std::string& name, int count) {
    send(Command::BuyItem, Byte{kind}, Int32{itemId}, name, Int32{count});
}

void Ongvit::buyItemWithText(int kind, int itemId, const std::string& name, int count,
                             const std::string& text) {
    send(Command::BuyItem, Byte{kind}, Int32{itemId}, name, Int32{count}, text);
}

}  // namespace kovrane
