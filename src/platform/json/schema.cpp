#include "platform/json/schema.h"

#include "platform/number_format.h"

namespace tavo::json {

Schema::Schema(std::initializer_list<Member> members) {
    for (const Member& member : members) {
        const QString name = member.key;
        const std::string quoted = writeUtf8(name).toStdString();
        const bool ascii = std::ranges::all_of(quoted, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        entries_.push_back({member, name, {quoted, ascii ? std::u16string(quoted.begin(), quoted.end()) : u""}});
    }
}

void readRecord(Reader& in, const Schema& schema, void* record) {
    const auto& entries = schema.entries_;
    auto expected = entries.begin();
    for (bool more = in.beginObject(); more; more = in.nextMember()) {
        // Keys nearly always come as they were written, which spares decoding them and searching for them.
        auto entry = expected;
        if (entry == entries.end() || !in.skipKey(entry->quoted))
            entry = std::ranges::find(entries, in.readKey(), &Schema::Entry::name);
        if (entry == entries.end()) {
            in.skipValue();
        } else {
            entry->read(in, record);
            expected = entry + 1;
        }
    }
}

void writeRecord(Writer& out, const Schema& schema, const void* record) {
    Writer::Scope object = out.beginObject();
    for (const Schema::Entry& entry : schema.entries_) {
        if (!entry.write)
            continue;
        out.member(object, entry.quoted.utf8, entry.name.size());
        entry.write(out, record);
    }
    out.end(object);
}

int readIntKey(Reader& in) {
    const auto key = parseInt(in.readKey());
    if (!key)
        in.fail("键不是整数");
    return *key;
}

} // namespace tavo::json
