// Finding records by their codes, and a schedule's bill entries, while the lists change under the indexes.
#include "core_fixture.h"
#include "platform/json/json.h"
#include "platform/worker.h"

#include <QThread>

#include <numeric>

namespace tavo::test {
namespace {

class RecordLookup : public DeviceTest {
protected:
    // Without a schedule the bill belongs to no group. The type is income, so that the amount
    // counts towards what a schedule has received.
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
    // Numbers 250 to 299 repeat B0 to B49, so B3 stands at places 3 and 253.
    for (int number = 0; number < 300; ++number) // The last fifty repeat codes.
        added.push_back(billWith(QString("B%1").arg(number % 250)));
    added.push_back(billWith(""));
    RecordList<账单流水> list;
    // Looked up before anything is added, so the index also starts out from an empty list.
    EXPECT_EQ(list.find("B0"), nullptr);
    for (const auto& bill : added) // Each is indexed as it comes, and the index grows on the way.
        list.push_back(bill);
    for (int number = 0; number < 250; ++number)
        ASSERT_EQ(list.find(QString("B%1").arg(number)), added[number]) << number;
    // A record with an empty code is in the list, yet it cannot be found by that code.
    EXPECT_EQ(list.find(""), nullptr);
    EXPECT_EQ(list.find("B250"), nullptr);

    // put replaces the first record with the same code and keeps its place, although B7 occurs
    // again at 257.
    const auto synced = billWith("B7");
    list.put(synced);
    EXPECT_EQ(list.find("B7"), synced);
    EXPECT_EQ(list[7], synced);

    // Only the first B3 goes, so the second one, added[253], is found next. Everything behind the
    // gap moves down a place: B4 is now at 3, and an index with the old places would return the
    // wrong record.
    list.remove("B3");
    EXPECT_EQ(list.find("B3"), added[253]);
    EXPECT_EQ(list.find("B4"), added[4]);

    // The code is changed on the record itself and the list is not told, so a lookup has to notice
    // that its index no longer fits.
    added[100]->账单唯一码 = "C100";
    EXPECT_EQ(list.find("C100"), added[100]);
    EXPECT_EQ(list.find("B100"), nullptr);
}

/// A record that tells on which thread the last of its kind was freed.
struct Traced {
    // Atomic, because the destructor may run on a worker while the test reads these.
    static inline std::atomic<QThread*> freedOn = nullptr;
    static inline std::atomic_int alive = 0;

    Traced() { ++alive; }
    // A copy made by the default constructor would not raise alive but would still lower it when
    // freed.
    Traced(const Traced&) = delete;
    ~Traced() {
        freedOn = QThread::currentThread();
        --alive;
    }
    const QString& code() const { return code_; }

    QString code_ = randomCode();
};

TEST_F(RecordLookup, AReplacedListIsFreedAtOnceWhenShortAndOnAWorkerWhenLong) {
    // One length on either side of the 256 by which the checks below are chosen.
    for (const int length : {10, 5000}) {
        SCOPED_TRACE(length);
        RecordList<Traced> list;
        List<Traced> records;
        for (int number = 0; number < length; ++number)
            records.push_back(std::make_shared<Traced>());
        // Moved rather than copied, so that the list holds the only references and replacing it
        // really frees the records.
        list = std::move(records);
        const std::shared_ptr<Traced> kept = list[0];
        // Forgets the thread of the previous round, so that only the replacement below is judged.
        Traced::freedOn = nullptr;
        list = List<Traced>();
        if (length < 256) {
            EXPECT_EQ(Traced::alive, 1);
            EXPECT_EQ(Traced::freedOn, QThread::currentThread());
        } else {
            // The workers have to finish first, or the count could still include records waiting
            // to be freed. The one left alive is kept.
            drainWorkers();
            EXPECT_EQ(Traced::alive, 1);
            EXPECT_NE(Traced::freedOn, QThread::currentThread());
        }
        EXPECT_EQ(kept.use_count(), 1); // A record kept elsewhere stays, and is the kept one's own.
    }
    // kept goes out of scope at the end of each round, so nothing may be left here.
    EXPECT_EQ(Traced::alive, 0);
}

/// A record that counts how often the codes of its kind are read.
struct Counted {
    static inline int reads = 0;

    const QString& code() const {
        ++reads;
        return code_;
    }

    // The test reads this member directly, as going through code() would raise the count it is
    // checking.
    QString code_ = randomCode();
};

// No record has the empty code, so asking for it (as the heart asks for the current visit while there is none) does
// not index a list that changed; the next real lookup does, and finds what it would have found.
TEST_F(RecordLookup, AskingForTheEmptyCodeIndexesNothing) {
    RecordList<Counted> list;
    List<Counted> records;
    for (int number = 0; number < 500; ++number)
        records.push_back(std::make_shared<Counted>());
    // Copied, so that the test still holds the records and can ask for their codes. The counter is
    // reset after this, which leaves reads made by the assignment out of it.
    list = records;
    Counted::reads = 0;
    EXPECT_EQ(list.find(""), nullptr);
    EXPECT_EQ(Counted::reads, 0);
    EXPECT_EQ(list.find(records[321]->code_), records[321]);
    // A real lookup does read codes, which shows that the zero above came from skipping the work
    // and not from a counter that stands still.
    EXPECT_GT(Counted::reads, 0);
    list.push_back(std::make_shared<Counted>(Counted{.code_ = ""}));
    EXPECT_EQ(list.find(""), nullptr);
    EXPECT_EQ(list.find(records[7]->code_), records[7]);
}

TEST_F(RecordLookup, EachScheduleHasItsOwnBillsInListOrder) {
    std::map<QString, std::shared_ptr<档期信息>> schedules;
    for (const char* code : {"A", "B", "C", "D"}) {
        schedules[code] = std::make_shared<档期信息>();
        schedules[code]->档期唯一码 = code;
    }
    // Every amount is a different power of ten, so a sum tells which bills went into it: A has 1 +
    // 1000 + 10,000,000 = 10,001,001. Bill 3 has no schedule, and bill 5 names one that is not
    // among the four.
    const List<账单流水> bills{billWith("1", "A", 1),    billWith("2", "B", 10),  billWith("3", "", 100),
                               billWith("4", "A", 1000), billWith("5", "Z", 1e4), billWith("6", "C", 1e5),
                               billWith("7", "B", 1e6),  billWith("8", "A", 1e7)};
    for (const auto& bill : bills)
        game.SaveInfo.总账单流水.push_back(bill);
    const auto billsOf = [&](const char* schedule) { return game.SaveInfo.billsOf(*schedules[schedule]); };

    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[0], bills[3], bills[7]}));
    EXPECT_EQ(billsOf("B"), (List<账单流水>{bills[1], bills[6]}));
    EXPECT_EQ(billsOf("C"), (List<账单流水>{bills[5]}));
    EXPECT_TRUE(billsOf("D").empty());
    EXPECT_EQ(schedules["A"]->计算该档期收款(), 10'001'001);
    EXPECT_FALSE(schedules["D"]->是否收款());

    // The bill is moved by changing its member, with no call to the list. It joins B between bills
    // 2 and 7, because a group follows the order of the list and not the order of joining.
    bills[3]->所属档期码 = "B";
    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[0], bills[7]}));
    EXPECT_EQ(billsOf("B"), (List<账单流水>{bills[1], bills[3], bills[6]}));
    bills[4]->所属档期码 = "D";
    EXPECT_EQ(schedules["D"]->计算该档期收款(), 1e4);
}

TEST_F(RecordLookup, TheBillGroupsFollowRemovalsAndReplacementsAndEveryCodeThatIsDrawn) {
    std::map<QString, std::shared_ptr<档期信息>> schedules;
    for (const char* code : {"A", "B"}) {
        schedules[code] = std::make_shared<档期信息>();
        schedules[code]->档期唯一码 = code;
    }
    const List<账单流水> bills{billWith("1", "A"), billWith("2", "B"), billWith("3", "A"), billWith("4", "A")};
    RecordList<账单流水>& list = game.SaveInfo.总账单流水;
    for (const auto& bill : bills)
        list.push_back(bill);
    // Prepares the lookups before the first change, so that the steps below have to bring existing
    // groups up to date.
    game.SaveInfo.prepareLookups();
    const auto billsOf = [&](const char* schedule) { return game.SaveInfo.billsOf(*schedules[schedule]); };
    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[0], bills[2], bills[3]}));

    // Bills 3 and 4 move from places 2 and 3 to 1 and 2; groups that remember places have to
    // follow.
    list.remove("1"); // Those behind it move up a place.
    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[2], bills[3]}));
    EXPECT_EQ(billsOf("B"), (List<账单流水>{bills[1]}));

    // The replacement has the same code but another schedule, so one put takes an entry out of A
    // and adds it to B.
    const auto synced = billWith("3", "B");
    list.put(synced);
    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[3]}));
    EXPECT_EQ(billsOf("B"), (List<账单流水>{bills[1], synced}));

    // A code drawn for another record, or a new code of an entry, leaves the entries where they are.
    bills[3]->账单唯一码 = "Z";
    EXPECT_EQ(list.find("Z"), bills[3]);
    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[3]}));
    // Now the schedule changes and not the bills: with the code B it gets the bills of B.
    schedules["A"]->档期唯一码 = "B";
    EXPECT_EQ(billsOf("A"), (List<账单流水>{bills[1], synced}));
}

// The visits' order and links are kept from one listing to the next: each must be what a stable sort and a search of
// the orders give, whatever changed in between.
TEST_F(RecordLookup, TheVisitsByTimeFollowTimesLinksAndEveryChangeOfTheLists) {
    SaveInfo& store = game.SaveInfo;
    const DateTime start(2024, 5, 1, 10);
    const auto visit = [&](const char* code) { return store.总浏览记录.find(code); };
    const auto addVisit = [&](const char* code, int days) {
        auto added = std::make_shared<浏览记录>();
        added->浏览记录唯一码 = code;
        added->浏览时间 = start.addDays(days);
        store.总浏览记录.push_back(added);
    };
    const auto addOrder = [&](const char* code, const char* visitCode) {
        auto added = std::make_shared<档期信息>();
        added->档期唯一码 = code;
        added->浏览记录码 = visitCode;
        store.总档期.push_back(added);
    };
    // Days 3, 1, 3, 5, 1, 2 for a to f give d, a, c, f, b, e with the newest first; a stays before
    // c and b before e, as in the list. Runs again for the new login, which starts from an empty
    // store.
    const auto fill = [&] {
        for (const auto& [code, days] : {std::pair("a", 3), {"b", 1}, {"c", 3}, {"d", 5}, {"e", 1}, {"f", 2}})
            addVisit(code, days);
        addOrder("A", "b");
        addOrder("B", "d");
        addOrder("C", "d"); // Two orders with one visit link it once.
        store.prepareLookups();
    };
    // The reference result, worked out from scratch on each call: sorted by falling time with ties
    // in list order, and a "+" where some order names the visit.
    const auto plain = [&] {
        const List<浏览记录>& all = store.总浏览记录.all();
        std::vector<std::uint32_t> positions(all.size());
        std::iota(positions.begin(), positions.end(), 0);
        std::ranges::stable_sort(positions, std::greater(), [&](std::uint32_t at) { return all[at]->浏览时间; });
        QStringList listed;
        for (const std::uint32_t at : positions) {
            const bool linked = std::ranges::any_of(
                store.总档期, [&](const auto& order) { return order->浏览记录码 == all[at]->code(); });
            listed << all[at]->code() + (linked ? "+" : "");
        }
        return listed;
    };
    // The same notation for what the store keeps. visitsByTime gives places in the list, so a
    // stale place would show up as a wrong code.
    const auto kept = [&] {
        QStringList listed;
        for (const auto& [position, linked] : store.visitsByTime())
            listed << store.总浏览记录[position]->code() + (linked ? "+" : "");
        return listed;
    };

    fill();
    EXPECT_EQ(kept(), (QStringList{"d+", "a", "c", "f", "b+", "e"}));
    // The changes run in this order on one store, and each builds on those before. Once f has
    // become g, order A still names f and links nothing; once order B is gone, d stays linked
    // through C.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a visit stamped, so first", [&] { visit("e")->浏览时间 = start.addDays(9); }},
        // Ties keep the list's order, which a kept order that is merely not rising does not prove.
        {"stamped at the time of one listed after it", [&] { visit("a")->浏览时间 = visit("f")->浏览时间; }},
        {"a visit linked", [&] { store.总档期.find("A")->浏览记录码 = "f"; }},
        {"a linked visit's code drawn anew", [&] { visit("f")->浏览记录唯一码 = "g"; }},
        {"an order deleted", [&] { store.总档期.remove("B"); }},
        {"a visit deleted", [&] { store.总浏览记录.remove("c"); }},
        {"a visit added, linked",
         [&] {
             addVisit("h", 2);
             addOrder("D", "h");
         }},
        {"one deleted and one added, at the time of another",
         [&] {
             // One out and one in leaves the length as it was, so the length alone does not give
             // the change away. The new visit ties with a but stands last in the list.
             store.总浏览记录.remove("b");
             addVisit("i", 0);
             visit("i")->浏览时间 = visit("a")->浏览时间;
         }},
        {"replaced by live sync",
         [&] {
             // A new object with the old code and place but another time, so what was noted about
             // the old object no longer holds.
             auto synced = std::make_shared<浏览记录>(*visit("d"));
             synced->浏览时间 = start;
             store.总浏览记录.put(synced);
         }},
        {"reloaded in another order",
         [&] {
             List<浏览记录> reloaded = store.总浏览记录.all();
             std::ranges::reverse(reloaded);
             store.总浏览记录 = reloaded;
         }},
        {"after a new login",
         [&] {
             // The same codes and links come back as new records, and swapping two times right
             // after the lookups are prepared makes the kept order wrong at once.
             store = {};
             fill();
             std::swap(visit("a")->浏览时间, visit("f")->浏览时间);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Asking after every change means that each one meets an order kept from the step before.
        EXPECT_EQ(kept(), plain()) << change;
    }
}

// A code that is present counts even when it is empty or null, and the two stay distinct. Only a
// missing member leads to a drawn code, however the record is read: in a list, alone or through a
// pointer.
TEST_F(RecordLookup, ARecordReadFromATextDrawsACodeOnlyWhereTheTextHasNone) {
    game.SaveInfo.总账单流水.push_back(billWith("B1"));
    const auto codeOf = [](const QString& text) { return json::read<List<账单流水>>("[" + text + "]").at(0)->code(); };
    EXPECT_EQ(codeOf("{'账单唯一码': 'B2'}"), "B2");
    EXPECT_TRUE(codeOf("{'账单唯一码': ''}").isEmpty());
    EXPECT_TRUE(codeOf("{'账单唯一码': null}").isNull());

    const auto drawn = testing::MatchesRegex("[0-9A-Z]{6}");
    EXPECT_THAT(codeOf("{'金额': 5}").toStdString(), drawn);
    EXPECT_THAT(json::read<账单流水>("{}").code().toStdString(), drawn);
    EXPECT_THAT(json::read<std::shared_ptr<档期信息>>("{}")->code().toStdString(), drawn);
    EXPECT_THAT(json::read<List<浏览记录>>("[{}]").at(0)->code().toStdString(), drawn);
    // Two reads of the same text, so a code is drawn for each record and not once for all.
    EXPECT_NE(codeOf("{}"), codeOf("{}"));
}

} // namespace
} // namespace tavo::test
