// Finding records by their codes while the lists change under the index.
#include "core_fixture.h"

namespace tavo::test {
namespace {

class RecordLookup : public DeviceTest {
protected:
    static std::shared_ptr<账单流水> billWith(const QString& code, const QString& schedule = {}, double amount = 0) {
        const auto bill = std::make_shared<账单流水>();
        bill->账单唯一码 = code;
        bill->所属档期码 = schedule;
        bill->流水的类型 = 账单流水::流水类型::收入;
        bill->金额 = amount;
        return bill;
    }
};

TEST_F(RecordLookup, TheFirstRecordWithACodeIsFoundAsTheListGrowsAndChanges) {
    List<账单流水> added;
    for (int number = 0; number < 300; ++number) // The last fifty repeat codes.
        added.push_back(billWith(QString("B%1").arg(number % 250)));
    added.push_back(billWith(""));
    RecordList<账单流水> list;
    EXPECT_EQ(list.find("B0"), nullptr);
    for (const auto& bill : added) // Each is indexed as it comes, and the index grows on the way.
        list.push_back(bill);
    for (int number = 0; number < 250; ++number)
        ASSERT_EQ(list.find(QString("B%1").arg(number)), added[number]) << number;
    EXPECT_EQ(list.find(""), nullptr);
    EXPECT_EQ(list.find("B250"), nullptr);

    const auto synced = billWith("B7");
    list.put(synced);
    EXPECT_EQ(list.find("B7"), synced);
    EXPECT_EQ(list[7], synced);

    list.remove("B3");
    EXPECT_EQ(list.find("B3"), added[253]);
    EXPECT_EQ(list.find("B4"), added[4]);

    added[100]->账单唯一码 = "C100";
    EXPECT_EQ(list.find("C100"), added[100]);
    EXPECT_EQ(list.find("B100"), nullptr);
}

} // namespace
} // namespace tavo::test
