#pragma once

// Declaring a JSON record
// =======================
// A record is a plain struct whose wire form is one table next to it: the serial name, then one
// json::key per property in declaration order. Reading, writing, equality, hash and the text
// form all come from that table; nothing else is written per record.
//
//   struct ApiSavedCardSale : ApiBaseCard {                 // base keys ("cvv") come first
//       std::optional<std::int64_t> id;
//
//       ApiSavedCardSale() = default;                       // reading needs a default constructor
//       ApiSavedCardSale(std::optional<std::string> cvv, std::optional<std::int64_t> id)
//           : ApiBaseCard(std::move(cvv)), id(id) {}
//
//       static constexpr auto jsonSpec() {
//           using R = ApiSavedCardSale;
//           return json::record<R, ApiBaseCard>(
//               "com.corvanel.tazu.core.data.source.network.entities.card.ApiSavedCardSale",
//               json::key<&R::id>("id"));
//       }
//       TAZU_JSON_VALUE_RECORD(ApiSavedCardSale)            // ==, hashCode(), toString()
//   };
//
// Keys:
//   json::key<&R::code>("code")                         property and key share the name
//   json::key<&R::cardHolder>("cardHolder", "card_holder")   property name, then wire key
//   .required()       the key must come; only enforced for a property that cannot be null
//                     (a plain std::string, std::int32_t, ... rather than std::optional)
//   .secret()         the text form shows *** instead of the value (pan, cvv, tokens, ids)
//   .codec<C>()       read/write/text this property with codec C (same shape as json::Codec);
//                     for a std::optional property C handles the inner value, e.g.
//                     .codec<json::EnumByName<kAllPaymentStatus>>() writes "SUCCESS"
//   .abstractProperty()  in a base record: a property every derived record takes in its own
//                     constructor, so it counts in the derived record's equality (cvv)
//
// Property types: std::optional<T> is nullable (JSON null and an absent key read as nullopt,
// nullopt is left out when writing); a plain T is not nullable (JSON null is an error; when the
// key is absent the member keeps its default unless the key is required). T may be std::string,
// std::int32_t, std::int64_t, bool, another record, std::vector<T>, OrderedMap<std::string, T>,
// nlohmann::ordered_json, or any type with a json::Codec specialisation (an enum used in many
// places can get one: template <> struct json::Codec<E> : json::EnumByName<kAllE> {};).
//
// Bases: json::record<R, Base>(...) puts Base's keys (and its base's) first. Inherited keys are
// written and read but take no part in equality, hash or text form. Every record in a chain
// declares its own jsonSpec(); a derived record that forgets it does not compile. The base
// records' constructors are protected (they are never used on their own), so a derived record
// without constructors of its own is made with R() or `R r;`, not R{}.
//
// Equality: TAZU_JSON_VALUE_RECORD(R) compares, hashes (x31 per property, absent = 0) and prints
// ("Name(a=1, b=null)", secrets masked) the record's own properties. A record without own
// properties, or one that compares by identity, uses TAZU_JSON_IDENTITY_RECORD(R) instead: equal
// only to itself; hold it in std::shared_ptr<const R> and compare the pointers.
//
// Derived defaults: a record may define `void jsonAfterRead(const json::KeysSeen& seen)`; it is
// called after a successful read and may fill properties whose key did not come.
//
// Defaults left out: a writer set not to write defaults (Json::Settings::encodeDefaults false)
// leaves out every key that is not required and whose value equals the value a default-made
// record has (false, 0, an empty map, a fixed text...). A record whose default depends on
// another property may define `bool jsonIsDefault(std::string_view key) const` to say so.
//
// Domain records held by reference: a plain domain struct gets its serial form from a record
// that derives from it (json::SerialOf<D>) and declares the table; a property
// std::shared_ptr<const D> uses .codec<json::SharedRecord<Serial>>() (null is absent).
//
// Reading and writing go through the session's Json instance (Json.h):
//   std::string body = json.encodeToString(record);
//   JsonResult<ApiInitResponse> answer = json.decodeFromString<ApiInitResponse>(text);
//   if (!answer) use(answer.error().message); else use(*answer);

#include <array>
#include <cstddef>
#include <cstdint>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "TazuCore/utils/Hash.h"
#include "TazuCore/utils/OrderedMap.h"
#include "TazuCore/utils/json/JsonCodec.h"

namespace tazu::core::json {

// The base of a record without one.
struct NoBase {};

namespace detail {

template <auto Member>
struct MemberInfo;
template <typename C, typename V, V C::*M>
struct MemberInfo<M> {
    using Class = C;
    using Value = V;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsOptional<std::shared_ptr<T>> : std::true_type {};

// The codec of a property: the custom one when given (applied inside std::optional), else the
// codec of the property's type.
template <typename V, typename Custom>
struct FieldCodec {
    using type = Custom;
};
template <typename V>
struct FieldCodec<V, void> {
    using type = Codec<V>;
};
template <typename X, typename Custom>
struct FieldCodec<std::optional<X>, Custom> {
    using type = OptionalCodec<X, Custom>;
};
template <typename X>
struct FieldCodec<std::optional<X>, void> {
    using type = Codec<std::optional<X>>;
};

}  // namespace detail

// One key of a record's table. Build it with json::key and the modifiers described above.
template <auto Member, typename CustomCodec = void>
struct Key {
    using Value = typename detail::MemberInfo<Member>::Value;
    using Codec = typename detail::FieldCodec<Value, CustomCodec>::type;
    static constexpr auto member = Member;
    static constexpr bool nullable = detail::IsOptional<Value>::value;

    std::string_view property;
    std::string_view name;
    bool isRequired = false;
    bool isSecret = false;
    bool isAbstract = false;
    bool isOwn = true;

    constexpr Key required() const {
        Key k = *this;
        k.isRequired = true;
        return k;
    }
    constexpr Key secret() const {
        Key k = *this;
        k.isSecret = true;
        return k;
    }
    constexpr Key abstractProperty() const {
        Key k = *this;
        k.isAbstract = true;
        return k;
    }
    template <typename C>
    constexpr Key<Member, C> codec() const {
        return Key<Member, C>{property, name, isRequired, isSecret, isAbstract, isOwn};
    }
};

template <auto Member>
constexpr Key<Member> key(std::string_view name) {
    return Key<Member>{name, name};
}
template <auto Member>
constexpr Key<Member> key(std::string_view property, std::string_view name) {
    return Key<Member>{property, name};
}

template <typename R, typename Base, typename... Keys>
struct RecordSpec {
    using Record = R;
    using BaseRecord = Base;
    std::string_view serialName;
    std::tuple<Keys...> keys;
};

// The table of record R: its serial name and its own keys in declaration order.
template <typename R, typename Base = NoBase, typename... Keys>
constexpr RecordSpec<R, Base, Keys...> record(std::string_view serialName, Keys... keys) {
    return RecordSpec<R, Base, Keys...>{serialName, std::tuple<Keys...>{keys...}};
}

// A type is a record when it declares its own jsonSpec() (an inherited one does not count).
template <typename T>
concept JsonRecordType = requires { T::jsonSpec(); } && std::is_same_v<typename decltype(T::jsonSpec())::Record, T>;

// Which keys came in the object just read (for jsonAfterRead).
class KeysSeen {
public:
    KeysSeen(std::uint64_t mask, const std::string_view* names, std::size_t count)
        : mask_(mask), names_(names), count_(count) {}
    bool has(std::string_view key) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (names_[i] == key) return (mask_ >> i) & 1u;
        }
        return false;
    }

private:
    std::uint64_t mask_;
    const std::string_view* names_;
    std::size_t count_;
};

template <typename R>
std::int32_t ownFieldsHash(const R& v);

namespace detail {

template <typename K>
constexpr K asInherited(K k) {
    k.isOwn = k.isAbstract;
    return k;
}

template <typename R>
constexpr auto allKeys() {
    constexpr auto layout = R::jsonSpec();
    using Base = typename decltype(layout)::BaseRecord;
    if constexpr (std::is_same_v<Base, NoBase>) {
        return layout.keys;
    } else {
        static_assert(std::is_base_of_v<Base, R>, "a record's base must be one of its base classes");
        static_assert(JsonRecordType<Base>, "a record's base must declare its own jsonSpec()");
        return std::tuple_cat(std::apply([](auto... k) { return std::make_tuple(asInherited(k)...); }, allKeys<Base>()),
                              layout.keys);
    }
}

// Everything derived once per record type, at compile time.
template <typename R>
struct RecordInfo {
    static constexpr auto layout = R::jsonSpec();
    static constexpr auto keys = allKeys<R>();
    static constexpr std::size_t size = std::tuple_size_v<std::remove_const_t<decltype(keys)>>;
    static_assert(size <= 64, "a record has at most 64 keys");

    static constexpr std::array<std::string_view, size> names =
        std::apply([](const auto&... k) { return std::array<std::string_view, size>{k.name...}; }, keys);

    // Keys that must come: required ones whose property cannot be null.
    static constexpr std::uint64_t requiredMask = [] {
        std::uint64_t mask = 0;
        std::size_t i = 0;
        std::apply([&](const auto&... k) {
            ((mask |= (k.isRequired && !std::remove_cvref_t<decltype(k)>::nullable) ? (std::uint64_t{1} << i) : 0, ++i),
             ...);
        }, keys);
        return mask;
    }();

    static constexpr std::string_view simpleName = [] {
        const auto dot = layout.serialName.rfind('.');
        return dot == std::string_view::npos ? layout.serialName : layout.serialName.substr(dot + 1);
    }();

    static std::size_t indexOf(std::string_view key) {
        // Length and first byte rule out most names before a full comparison.
        for (std::size_t i = 0; i < size; ++i) {
            const std::string_view name = names[i];
            if (name.size() == key.size() && (key.empty() || name[0] == key[0]) && name == key) return i;
        }
        return size;
    }
};

template <typename R, std::size_t I>
bool readKeyAt(JsonReader& r, R& out) {
    using K = std::remove_cvref_t<decltype(std::get<I>(RecordInfo<R>::keys))>;
    return K::Codec::read(r, out.*K::member);
}

template <typename R, std::size_t... Is>
bool readKey(std::size_t index, JsonReader& r, R& out, std::index_sequence<Is...>) {
    bool ok = false;
    static_cast<void>(((index == Is ? (ok = readKeyAt<R, Is>(r, out), true) : false) || ...));
    return ok;
}

template <typename R>
bool readRecord(JsonReader& r, R& out) {
    using Info = RecordInfo<R>;
    if (r.token() != JsonToken::BeginObject) return failExpected(r, "an object");
    std::uint64_t seen = 0;
    for (;;) {
        const JsonToken t = r.next();
        if (t == JsonToken::EndObject) break;
        if (t != JsonToken::Key) return false;
        // Look the key up before next(): its text may live in the reader's scratch buffer.
        const std::size_t index = Info::indexOf(r.text());
        r.next();
        if (index == Info::size) {
            if (!r.skipValue()) return false;
            continue;
        }
        seen |= std::uint64_t{1} << index;
        if (!readKey(index, r, out, std::make_index_sequence<Info::size>{})) {
            r.inKey(Info::names[index], Info::layout.serialName);
            return false;
        }
    }
    if ((seen & Info::requiredMask) != Info::requiredMask) {
        std::size_t missing = 0;
        while (((Info::requiredMask & ~seen) >> missing & 1u) == 0) ++missing;
        r.fail("missing required key");
        r.inKey(Info::names[missing], Info::layout.serialName);
        return false;
    }
    if constexpr (requires(R& rec, const KeysSeen& s) { rec.jsonAfterRead(s); }) {
        out.jsonAfterRead(KeysSeen(seen, Info::names.data(), Info::size));
    }
    return true;
}

// Whether values of V can be compared for the defaults check. Lists and optionals say they can
// whatever their elements, so those are looked into.
template <typename V>
struct Comparable : std::bool_constant<std::equality_comparable<V>> {};
template <typename X>
struct Comparable<std::optional<X>> : Comparable<X> {};
template <typename X>
struct Comparable<std::vector<X>> : Comparable<X> {};
template <typename X>
struct Comparable<OrderedMap<std::string, X>> : Comparable<X> {};

// A record as made with R(): what its properties hold by default.
template <typename R>
const R& defaultRecord() {
    static const R record = R();
    return record;
}

// Whether the property of `key` holds its default value (see "Defaults left out" above).
template <typename R, typename K>
bool holdsDefault(const R& v, const K& key) {
    if constexpr (requires { v.jsonIsDefault(key.name); }) {
        if (v.jsonIsDefault(key.name)) return true;
    }
    using Value = typename K::Value;
    if constexpr (std::is_default_constructible_v<R> && Comparable<Value>::value) {
        return v.*K::member == defaultRecord<R>().*K::member;
    } else {
        return false;
    }
}

template <typename R>
void writeRecord(JsonWriter& w, const R& v) {
    w.beginObject();
    std::apply([&](const auto&... k) {
        auto writeOne = [&](const auto& key) {
            using K = std::remove_cvref_t<decltype(key)>;
            const auto& value = v.*K::member;
            if constexpr (K::nullable) {
                if (!value) return;
            }
            if (!w.writesDefaults() && !key.isRequired && holdsDefault(v, key)) return;
            w.key(key.name);
            K::Codec::write(w, value);
        };
        (writeOne(k), ...);
    }, RecordInfo<R>::keys);
    w.endObject();
}

// Hash of one property value, with the rules of hashing::combine: texts, numbers and booleans
// as hashing::of, lists and maps by content, absent as 0, nested records by their hashCode().
template <typename V>
std::int32_t hashOf(const V& v);

template <typename V>
std::int32_t hashOfValue(const V& v) {
    if constexpr (std::is_enum_v<V>) {
        return hashing::of(static_cast<std::int32_t>(v));
    } else if constexpr (std::is_same_v<V, nlohmann::ordered_json>) {
        const auto h = static_cast<std::uint64_t>(std::hash<V>{}(v));
        return hashing::of(static_cast<std::int64_t>(h));
    } else if constexpr (requires { v.hashCode(); }) {
        return v.hashCode();
    } else if constexpr (JsonRecordType<V>) {
        return ownFieldsHash(v);
    } else {
        return hashing::of(v);
    }
}

template <typename V>
struct Hasher {
    static std::int32_t of(const V& v) { return hashOfValue(v); }
};
template <typename X>
struct Hasher<std::optional<X>> {
    static std::int32_t of(const std::optional<X>& v) { return v ? hashOf(*v) : 0; }
};
template <typename X>
struct Hasher<std::vector<X>> {
    static std::int32_t of(const std::vector<X>& list) {
        std::uint32_t h = 1;
        for (const auto& e : list) h = 31u * h + static_cast<std::uint32_t>(hashOf(e));
        return hashing::wrap(h);
    }
};
template <typename X>
struct Hasher<OrderedMap<std::string, X>> {
    static std::int32_t of(const OrderedMap<std::string, X>& map) {
        std::uint32_t h = 0;
        for (const auto& [k, e] : map) h += static_cast<std::uint32_t>(hashing::of(k) ^ hashOf(e));
        return hashing::wrap(h);
    }
};

template <typename V>
std::int32_t hashOf(const V& v) {
    return Hasher<V>::of(v);
}

}  // namespace detail

template <typename R>
bool ownFieldsEqual(const R& a, const R& b) {
    return std::apply([&](const auto&... k) {
        return ((!k.isOwn || a.*std::remove_cvref_t<decltype(k)>::member == b.*std::remove_cvref_t<decltype(k)>::member) &&
                ...);
    }, detail::RecordInfo<R>::keys);
}

template <typename R>
std::int32_t ownFieldsHash(const R& v) {
    std::uint32_t h = 0;
    std::apply([&](const auto&... k) {
        auto step = [&](const auto& key) {
            if (key.isOwn) {
                h = 31u * h + static_cast<std::uint32_t>(detail::hashOf(v.*std::remove_cvref_t<decltype(key)>::member));
            }
        };
        (step(k), ...);
    }, detail::RecordInfo<R>::keys);
    return hashing::wrap(h);
}

template <typename R>
std::string ownFieldsText(const R& v) {
    std::string out(detail::RecordInfo<R>::simpleName);
    out += '(';
    bool first = true;
    std::apply([&](const auto&... k) {
        auto step = [&](const auto& key) {
            using K = std::remove_cvref_t<decltype(key)>;
            if (!key.isOwn) return;
            if (!first) out += ", ";
            first = false;
            out += key.property;
            out += '=';
            const auto& value = v.*K::member;
            bool present = true;
            if constexpr (K::nullable) present = static_cast<bool>(value);
            if (key.isSecret && present) {
                out += "***";
            } else {
                K::Codec::text(out, value);
            }
        };
        (step(k), ...);
    }, detail::RecordInfo<R>::keys);
    out += ')';
    return out;
}

std::int32_t identityHash(const void* object);
std::string identityText(std::string_view simpleName, const void* object);

template <typename R>
std::string identityText(const R& v) {
    return identityText(detail::RecordInfo<R>::simpleName, &v);
}

// Records read and write themselves from their table.
template <typename R>
    requires JsonRecordType<R>
struct Codec<R> {
    static bool read(JsonReader& r, R& out) { return detail::readRecord(r, out); }
    static void write(JsonWriter& w, const R& v) { detail::writeRecord(w, v); }
    static void text(std::string& out, const R& v) {
        if constexpr (requires { v.toString(); }) {
            out += v.toString();
        } else {
            out += ownFieldsText(v);
        }
    }
};

// The base of the serial form of a plain domain struct D: the serial record derives from it,
// declares its table over D's members, and converts to and from D by copy.
template <typename D>
struct SerialOf : D {
    using Domain = D;
    SerialOf() = default;
    explicit SerialOf(const D& domain) : D(domain) {}
};

// A property std::shared_ptr<const D> (immutable domain trees share their parts), read and
// written through S, the serial form of D (see SerialOf). JSON null and an absent key read as
// null, and a null is left out.
template <typename S>
struct SharedRecord {
    using Domain = typename S::Domain;

    static bool read(JsonReader& r, std::shared_ptr<const Domain>& out) {
        if (r.token() == JsonToken::Null) {
            out.reset();
            return true;
        }
        S serial;
        if (!Codec<S>::read(r, serial)) return false;
        out = std::make_shared<const Domain>(static_cast<Domain&&>(serial));
        return true;
    }
    static void write(JsonWriter& w, const std::shared_ptr<const Domain>& v) {
        if (v) {
            Codec<S>::write(w, S(*v));
        } else {
            w.null();
        }
    }
    static void text(std::string& out, const std::shared_ptr<const Domain>& v) {
        if (v) {
            Codec<S>::text(out, S(*v));
        } else {
            out += "null";
        }
    }
};

}  // namespace tazu::core::json

// Value equality, hash and text form over the record's own properties.
#define TAZU_JSON_VALUE_RECORD(Type)                                                                      \
    bool operator==(const Type& other) const { return ::tazu::core::json::ownFieldsEqual(*this, other); } \
    std::int32_t hashCode() const { return ::tazu::core::json::ownFieldsHash(*this); }                   \
    std::string toString() const { return ::tazu::core::json::ownFieldsText(*this); }

// Identity equality: a record is equal only to itself; hash and text form ("Name@1a2b3c") follow.
#define TAZU_JSON_IDENTITY_RECORD(Type)                                                     \
    bool operator==(const Type& other) const { return this == &other; }                    \
    std::int32_t hashCode() const { return ::tazu::core::json::identityHash(this); }       \
    std::string toString() const { return ::tazu::core::json::identityText(*this); }
