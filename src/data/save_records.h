#pragma once

#include <string_view>
#include <vector>

#include "data/item_ids.h"

/// The progress that is kept in JSON files. `Members` names what a file holds, and `kName` is part of the
/// file's name, so players' saves depend on both. JsonSaveOpera owns the records that are in use.
namespace proDrav {

struct JsonDataBase {
    JsonDataBase() = default;
    JsonDataBase(const JsonDataBase&) = default;
    JsonDataBase& operator=(const JsonDataBase&) = default;
    virtual ~JsonDataBase() = default;

    virtual void Init() {}
    virtual void RemoveAtAll() {}
};

struct RoleAttribute : JsonDataBase {
    static constexpr std::string_view kName = "RoleAttribute";

    int ID = 0;
    int CurLevel = 0;   ///< 0 while the role is locked.
    int CurDebris = 0;  ///< Fragments held.

    void Members(auto member) {
        member("ID", ID);
        member("CurLevel", CurLevel);
        member("CurDebris", CurDebris);
    }
};

struct TaskSaveItem {
    int ID = 0;
    int Progress = 0;
    bool IsFinish = false;

    void Members(auto member) {
        member("ID", ID);
        member("Progress", Progress);
        member("IsFinish", IsFinish);
    }
};

struct TaskSave : JsonDataBase {
    static constexpr std::string_view kName = "TaskSave";

    std::vector<TaskSaveItem> TaskSaveItems;

    void Members(auto member) { member("TaskSaveItems", TaskSaveItems); }
};

struct BaseShop {
    int Id = 0;
    int Count = 0;

    void Members(auto member) {
        member("Id", Id);
        member("Count", Count);
    }
};

/// One slot of the normal shop.
struct NormalShop {
    int ShopId = 0;  ///< The slot's index.
    proDrav::BaseShop BaseShop;
    GameEnum::MoneyType MoneyType = GameEnum::MoneyType::Free;
    int Weight = 0;    ///< The running weight sum of the table's goods up to this one.
    int Cheap = 0;     ///< The price in tenths of `MoneyNum`; 0 without a discount.
    int MoneyNum = 0;  ///< The full price.
    bool IsCanBuy = false;

    void Members(auto member) {
        member("ShopId", ShopId);
        member("BaseShop", BaseShop);
        member("MoneyType", MoneyType);
        member("Weight", Weight);
        member("Cheap", Cheap);
        member("MoneyNum", MoneyNum);
        member("IsCanBuy", IsCanBuy);
    }
};

struct ShopSave : JsonDataBase {
    static constexpr std::string_view kName = "ShopSave";

    std::vector<NormalShop> NormalShops;

    void Members(auto member) { member("NormalShops", NormalShops); }
};

}  // namespace proDrav
