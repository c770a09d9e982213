/*
 * Decodes AMF0 and AMF3 bytes into a tree of values. Each read makes a Decoder with empty
 * reference tables, which reads a marker and then the content that the marker calls for, recursing
 * for nested values. Containers pass through `remembered`, which gives them their number in the
 * table of their version, and `referenced` later copies them from there. Depth and memory are
 * checked along the way, against a budget that belongs to the caller and may span several reads.
 * Input that breaks a rule ends the read with an Error.
 */
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/net/Amf.h"
#include "platform/net/AmfMarkers.h"

namespace platform {

void AmfBudget::spend(std::size_t bytes) {
    _spent += bytes;
    // A total of exactly 33554432 bytes still passes. The sum is kept when this throws, so later
    // spending on the same budget throws as well.
    if (_spent > MAX_BYTES) throw Error("AMF data too large: over {} bytes once decoded", MAX_BYTES);
}

namespace {

/// Builds a map in which a repeated key replaces the earlier value, without a search for each member.
class MapBuilder {
public:
    void set(std::string key, Value value) {
        // The place offered is the index that a new member would get. For the keys a, b, a the
        // third call finds index 0 and replaces the value there, so a stays ahead of b.
        const auto [place, isNew] = _places.try_emplace(key, _members.size());
        if (isNew) {
            _members.emplace_back(std::move(key), std::move(value));
        } else {
            _members[place->second].second = std::move(value);
        }
    }

    bool empty() const { return _members.empty(); }
    // Moves the members out, so the builder is done with after this.
    Value finish() { return std::move(_members); }

private:
    Value::Map _members;
    std::unordered_map<std::string, std::size_t> _places;
};

/// Containers in the order in which they open. One that is still open has no value yet.
using ObjectTable = std::vector<std::optional<Value>>;

class Decoder {
public:
    Decoder(ByteReader& input, AmfBudget& budget) : _input(input), _budget(budget) {}

    Value amf0Value(int depth) {
        enter(depth);
        return amf0Marked(_input.u8(), depth);
    }

    /// The arguments of a call, as other clients write them: the array that holds them takes no place among the
    /// objects that a reference can name, so the first argument that is an object is object 0.
    Value amf0Arguments() {
        enter(0);
        const std::uint8_t marker = _input.u8();
        // The array is read directly instead of through `remembered`, which is what keeps it out
        // of the table.
        return marker == amf0::STRICT_ARRAY ? amf0Array(0) : amf0Marked(marker, 0);
    }

    Value amf0Marked(std::uint8_t marker, int depth) {
        using namespace amf0;
        switch (marker) {
            case NUMBER: return _input.real();
            case BOOLEAN: return _input.u8() != 0;
            case STRING: return text(_input.shortText());
            case LONG_STRING:
            case XML_DOCUMENT: return text(_input.take(_input.u32()));
            case NULL_VALUE:
            case UNDEFINED:
            case UNSUPPORTED: return {};
            case DATE: return amf0Date();
            case REFERENCE: return referenced(_amf0Objects, _input.u16(), depth);
            case OBJECT:
            case ECMA_ARRAY:
            case TYPED_OBJECT: return remembered(_amf0Objects, depth, [&] { return amf0Object(marker, depth); });
            case STRICT_ARRAY: return remembered(_amf0Objects, depth, [&] { return amf0Array(depth); });
            // The AMF3 tables belong to the decoder, so they carry over from one switched value to
            // the next. A value read this way takes no number among the AMF0 objects.
            case SWITCH_TO_AMF3: return amf3Value(depth);
            default: throw Error("unknown AMF0 marker {}", marker);
        }
    }

    Value amf3Value(int depth) {
        using namespace amf3;
        enter(depth);
        const std::uint8_t marker = _input.u8();
        switch (marker) {
            case UNDEFINED:
            case NULL_VALUE: return {};
            case FALSE_VALUE: return false;
            case TRUE_VALUE: return true;
            case INTEGER: return amf3Integer();
            case DOUBLE: return _input.real();
            case STRING: return amf3String();
            default: break;
        }
        // The simple values have returned above. What is left starts with a header whose lowest
        // bit tells content from reference: 5 is content with a count of 2, and 4 is a reference
        // to object 2.
        if (marker > VECTOR_OBJECT) throw Error("unknown AMF3 marker {}", marker);
        const std::uint32_t header = u29();
        if (!(header & INLINE_VALUE)) return referenced(_amf3Objects, header >> 1, depth);
        return remembered(_amf3Objects, depth, [&] { return amf3Container(marker, header, depth); });
    }

private:
    // The names of members whose values come without keys, and whether members with keys follow
    // them.
    struct Traits {
        std::vector<std::string> sealedNames;
        bool isDynamic = false;
    };

    void enter(int depth) {
        if (depth > AmfBudget::MAX_DEPTH) throw Error("AMF data nested deeper than {}", AmfBudget::MAX_DEPTH);
        // Every value pays for a member's room, even a null, so a long list of one-byte items is
        // charged for what it takes up once decoded.
        _budget.spend(sizeof(Value::Member));
    }

    std::string text(std::string_view bytes) {
        // Paid before the copy is made.
        _budget.spend(sizeof(std::string) + bytes.size());
        if (!isValidUtf8(bytes)) throw Error("AMF text is not UTF-8");
        return std::string(bytes);
    }

    /// Pays for a copy of `value` that will lie at `depth`.
    const Value& charged(const Value& value, int depth) {
        // Walks the whole tree, because a copy duplicates all of it. The depth counts from where
        // the copy will lie: a tree whose deepest value is 40 levels down cannot be referred to
        // from depth 30, since 70 is over the limit of 64.
        enter(depth);
        if (value.isText()) _budget.spend(value.asText().size());
        if (value.type() == Value::Type::Bytes) _budget.spend(value.asBytes().size());
        if (value.isList()) {
            for (const Value& item : value.asList()) charged(item, depth + 1);
        }
        if (value.isMap()) {
            for (const auto& [key, member] : value.asMap()) {
                _budget.spend(key.size());
                charged(member, depth + 1);
            }
        }
        return value;
    }

    template <class Read>
    Value remembered(ObjectTable& table, int depth, Read read) {
        // The place is taken before the content is read, so an outer container gets a lower number
        // than those inside it. The index is kept rather than a reference to the entry, because
        // nested containers grow the table and may move it.
        const std::size_t index = table.size();
        table.emplace_back();
        Value value = read();
        // The table keeps a copy of its own beside the value returned, and that copy is what is
        // charged here.
        table[index] = charged(value, depth);
        return value;
    }

    Value referenced(const ObjectTable& table, std::size_t index, int depth) {
        const auto& value = entry(table, index);
        // The entry is still empty while its container is being read, so only a reference from
        // inside that container gets here.
        if (!value) throw Error("AMF value refers to itself");
        return charged(*value, depth);
    }

    template <class T>
    static const T& entry(const std::vector<T>& table, std::size_t index) {
        if (index >= table.size()) throw Error("AMF reference {} names nothing", index);
        return table[index];
    }

    template <class Read>
    static Value::List listOf(std::uint32_t count, Read read) {
        // Nothing is reserved: the count is the sender's word, and a false one must run into the end of the input.
        Value::List items;
        while (items.size() < count) items.push_back(read());
        return items;
    }

    Value amf0Date() {
        const Value::Date date{_input.real()};
        _input.u16();  // The time zone, unused by the format.
        return date;
    }

    Value amf0Array(int depth) {
        return listOf(_input.u32(), [&] { return amf0Value(depth + 1); });
    }

    Value amf0Object(std::uint8_t marker, int depth) {
        // The count of an ECMA array is read past and not used, since the members end at an empty
        // key as in other objects.
        if (marker == amf0::ECMA_ARRAY) _input.u32();
        // The class name is dropped, but its bytes must be consumed to reach the first key.
        if (marker == amf0::TYPED_OBJECT) _input.shortText();
        MapBuilder members;
        for (std::string key; !(key = text(_input.shortText())).empty();) members.set(key, amf0Value(depth + 1));
        if (_input.u8() != amf0::OBJECT_END) throw Error("AMF0 object without its end marker");
        return members.finish();
    }

    // Reads one to four bytes, highest bits first. The first three give seven bits each and tell
    // whether another follows; a fourth gives all eight. The bytes 0x81 0x00 make 1 << 7 | 0,
    // which is 128.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = _input.u8();
            number = number << 7 | (byte & amf3::SEVEN_BITS);
            if (!(byte & amf3::MORE_BYTES)) return number;
        }
        return number << 8 | _input.u8();
    }

    Value amf3Integer() {
        const std::int64_t number = u29();
        // The upper half of the 29-bit range stands for negative numbers: 536870911, with all bits
        // set, becomes -1. The 64-bit type keeps the subtraction from wrapping round.
        return number > amf3::MAX_INTEGER ? number - amf3::U29_RANGE : number;
    }

    std::string amf3String() {
        const std::uint32_t header = u29();
        // Each use of a string from the table is a new copy, so `text` charges for it again.
        if (!(header & amf3::INLINE_VALUE)) return text(entry(_strings, header >> 1));
        const std::string_view bytes = _input.take(header >> 1);
        // Empty strings take no number in AMF3; counting one would shift every later reference.
        if (!bytes.empty()) _strings.push_back(bytes);
        return text(bytes);
    }

    Value amf3Container(std::uint8_t marker, std::uint32_t header, int depth) {
        using namespace amf3;
        // The length in bytes for text and byte arrays, and the number of items for arrays and
        // vectors. A date ignores it, and an object reads the header's further bits as flags
        // instead.
        const std::uint32_t count = header >> 1;
        switch (marker) {
            case XML:
            case XML_DOCUMENT: return text(_input.take(count));
            case DATE: return Value::Date{_input.real()};
            case ARRAY: return amf3Array(count, depth);
            case OBJECT: return amf3Object(amf3Traits(header), depth);
            case BYTE_ARRAY: {
                const std::string_view bytes = _input.take(count);
                return Value::Bytes(bytes.begin(), bytes.end());
            }
            default: return amf3Vector(marker, count, depth);
        }
    }

    void amf3NamedMembers(MapBuilder& members, int depth) {
        for (std::string key; !(key = amf3String()).empty();) members.set(key, amf3Value(depth + 1));
    }

    /// An array with named members becomes a map, its numbered items under their indexes.
    Value amf3Array(std::uint32_t count, int depth) {
        MapBuilder members;
        // The named members come before the numbered items in the input, so they must be read
        // first.
        amf3NamedMembers(members, depth);
        Value::List items = listOf(count, [&] { return amf3Value(depth + 1); });
        if (members.empty()) return items;
        // One member named a and two items give the keys a, 0 and 1. If a named member is already
        // called 0, the item's value replaces its value.
        for (std::size_t index = 0; index < count; ++index) members.set(std::to_string(index), std::move(items[index]));
        return members.finish();
    }

    /// A copy, because the table grows while the object's members are read.
    Traits amf3Traits(std::uint32_t header) {
        // The second bit tells new traits from a reference to earlier ones. In a header of 27,
        // binary 11011, both low bits are set, the third is clear, the fourth marks the object as
        // dynamic, and the rest counts one sealed name.
        if (!(header & amf3::INLINE_TRAITS)) return entry(_traits, header >> 2);
        const std::string className = amf3String();
        if (header & amf3::EXTERNALIZABLE) throw Error("AMF3 class \"{}\" has an encoding of its own", className);
        Traits traits{.isDynamic = (header & amf3::DYNAMIC) != 0};
        while (traits.sealedNames.size() < header >> 4) traits.sealedNames.push_back(amf3String());
        // Stored before any member is read, so an object nested in this one can already refer to
        // these traits.
        return _traits.emplace_back(std::move(traits));
    }

    Value amf3Object(const Traits& traits, int depth) {
        // Paid for each object, even when the traits are a reference, because each map holds its
        // own copies of the names.
        for (const std::string& name : traits.sealedNames) _budget.spend(sizeof(std::string) + name.size());
        MapBuilder members;
        for (const std::string& name : traits.sealedNames) members.set(name, amf3Value(depth + 1));
        if (traits.isDynamic) amf3NamedMembers(members, depth);
        return members.finish();
    }

    Value amf3Vector(std::uint8_t marker, std::uint32_t count, int depth) {
        _input.u8();  // Whether the length is fixed.
        // The name of the item type is not used, but reading it as a string gives it its number in
        // the string table.
        if (marker == amf3::VECTOR_OBJECT) amf3String();
        return listOf(count, [&]() -> Value {
            if (marker == amf3::VECTOR_OBJECT) return amf3Value(depth + 1);
            // Items of the numeric vectors carry no marker and do not pass through `amf3Value`, so
            // they are checked and charged here.
            enter(depth + 1);
            if (marker == amf3::VECTOR_DOUBLE) return _input.real();
            if (marker == amf3::VECTOR_UINT) return _input.u32();
            // The same 32 bits read as signed: 4294967295 becomes -1.
            return static_cast<std::int32_t>(_input.u32());
        });
    }

    ByteReader& _input;
    AmfBudget& _budget;
    ObjectTable _amf0Objects;
    ObjectTable _amf3Objects;
    // Views rather than copies, so the bytes behind the reader must stay in place while decoding
    // runs.
    std::vector<std::string_view> _strings;
    std::vector<Traits> _traits;
};

}  // namespace

Value readAmf(ByteReader& input, AmfVersion version, AmfBudget& budget) {
    Decoder decoder(input, budget);
    return version == AmfVersion::Amf3 ? decoder.amf3Value(0) : decoder.amf0Value(0);
}

Value readAmf0Arguments(ByteReader& input, AmfBudget& budget) {
    return Decoder(input, budget).amf0Arguments();
}

}  // namespace platform
