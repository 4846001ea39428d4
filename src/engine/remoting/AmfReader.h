#pragma once

#include "engine/core/Value.h"
#include "engine/remoting/Bytes.h"

#include <functional>
#include <optional>

namespace tamblewick {

/// Reads AMF0 and AMF3 values from untrusted bytes, and throws `DamagedInput` at whatever is wrong with them.
///
/// Depth and size are bounded as if every reference were written out in full, so whoever walks a value that was read
/// is safe as well. A date becomes its milliseconds, XML and byte arrays become texts, and class names are dropped.
class AmfReader {
public:
    static constexpr std::size_t MAX_DEPTH = 64;
    /// Roughly the bytes of memory that the values of one reader may take.
    static constexpr std::size_t MAX_WEIGHT = 32 << 20;

    explicit AmfReader(ByteReader& in) : in_(in) {}

    Value readAmf0();
    Value readAmf3();

    /// Each header and each body of a packet counts its references from zero.
    void forgetReferences();

private:
    struct Referent {
        /// Nothing while it is still being read: a reference to it then would close a cycle.
        std::optional<Value> value;
        std::size_t weight = 0;
        std::size_t height = 0;
    };
    using Referents = std::vector<Referent>;

    struct Traits {
        bool isDynamic = false;
        std::vector<std::string_view> keys;
    };

    void weigh(std::size_t bytes);
    void reachDepth(std::size_t depth);
    std::string copy(std::string_view text);
    Value remember(Referents& referents, const std::function<Value()>& read);
    Value recall(const Referents& referents, std::size_t index);

    Record amf0Fields();
    Value amf0EcmaArray();
    Value amf0StrictArray();

    std::uint32_t amf3Whole();
    std::string_view amf3Text();
    Value amf3Referent(const std::function<Value(std::uint32_t header)>& read);
    void amf3Fields(Record& record);
    Value amf3Array(std::uint32_t length);
    Traits amf3Traits(std::uint32_t header);
    Value amf3Object(std::uint32_t header);

    ByteReader& in_;
    Referents amf0Objects_;
    Referents amf3Objects_;
    std::vector<std::string_view> texts_;
    std::vector<Traits> traits_;
    std::size_t weight_ = 0;
    std::size_t depth_ = 0;
    /// The greatest depth reached inside the innermost value that is being read.
    std::size_t deepest_ = 0;
};

} // namespace tamblewick
