/*
 * Turns a library into bytes and back. Writing goes symbol by symbol into a growing string, which
 * is then sealed with a magic and a checksum. Reading checks that header first, takes the fields
 * in the same order and widths while testing each range, and then runs the layout reader's checks,
 * which also link spans to symbols. A failure on the way throws Damaged, which ends in one
 * reported problem and an empty library. A field added to a write function must be added at the
 * same place in its read function, and the minimum sizes passed to count must follow.
 */
#include "runtime/LayoutPack.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "runtime/LayoutReader.h"
#include "runtime/Library.h"

namespace rt {

namespace {

static_assert(std::endian::native == std::endian::little, "the pack is written and read little-endian as it lies");

constexpr char kMagic[8] = {'S', 'A', 'L', 'O', 'N', 'P', 'K', '2'};
constexpr int kPackMaxFrames = 100000;     // as the JSON reader allows
constexpr std::int64_t kMaxPixels = 1 << 26;  // far beyond any baked picture

// A checksum of the bytes after the header, eight at a time (FNV-1a's
// steps on words): a pack cut short or changed on the disk is told from
// one the build wrote.
std::uint64_t packChecksum(const char* p, std::size_t n) {
    // The length goes into the starting value, so texts of different lengths start from different
    // states.
    std::uint64_t h = 14695981039346656037ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, since p need not be aligned for a 64-bit
        // word.
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
        // Multiplying carries changes only towards the higher bits; the shift brings them back
        // down to the low ones.
        h ^= h >> 29;
    }
    // The last bytes, at most seven, do not fill a word and are taken singly.
    for (; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
    return h;
}

// Appends values as they lie in memory, without padding or type marks, so the reader has to ask
// for the same types in the same order.
class PackOut {
public:
    template <class T>
    void put(T value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.append(raw, sizeof(T));
    }
    void u8(int v) { put(std::uint8_t(v)); }
    void i32(int v) { put(std::int32_t(v)); }
    // Counts and string lengths take four bytes; the minimum sizes used in reading build on that.
    void count(std::size_t n) { put(std::uint32_t(n)); }
    void f64(double v) { put(v); }
    void str(const std::string& s) {
        count(s.size());
        bytes += s;
    }
    std::string bytes;
};

// Thrown wherever the bytes cannot be a proper pack, and turned into a problem by
// LayoutPack::read.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A cursor over bytes it does not own, which must outlive it. Each read compares with the bytes
// left before it moves, so p_ never passes end_.
class PackIn {
public:
    PackIn(const char* p, const char* end) : p_(p), end_(end) {}
    template <class T>
    T get() {
        if (std::size_t(end_ - p_) < sizeof(T)) throw Damaged("ends too early");
        T value;
        std::memcpy(&value, p_, sizeof(T));
        p_ += sizeof(T);
        return value;
    }
    // Reads a byte that must lie in 0 to below - 1, so the caller can cast it to an enum or a
    // flag; with below 3, the byte 3 throws.
    int u8(int below) {
        int v = get<std::uint8_t>();
        if (v >= below) throw Damaged("a kind out of range");
        return v;
    }
    bool flag() { return u8(2) != 0; }
    int i32() { return get<std::int32_t>(); }
    int frame() {
        int f = i32();
        if (f < 1 || f > kPackMaxFrames) throw Damaged("a frame number out of range");
        return f;
    }
    // A count of things of at least `least` bytes each: never more than
    // the bytes left can hold.
    std::size_t count(std::size_t least = 1) {
        std::size_t n = get<std::uint32_t>();
        // Dividing avoids the overflow that n * least could have. It also bounds the resize that
        // follows: with 106 bytes left and 53 per key, a count of 2 passes and 3 throws.
        if (n > std::size_t(end_ - p_) / least) throw Damaged("a count beyond its end");
        return n;
    }
    // JSON holds no infinities and no NaN, and neither does a pack.
    double f64() {
        const double v = get<double>();
        if (!std::isfinite(v)) throw Damaged("a number that is not finite");
        return v;
    }
    std::string str() {
        // The default least of one byte makes count prove that all n characters are there.
        std::size_t n = count();
        std::string s(p_, n);
        p_ += n;
        return s;
    }
    bool done() const { return p_ == end_; }

private:
    const char* p_;
    const char* end_;
};

void writeSpan(PackOut& out, const Timeline::Span& span) {
    out.str(span.id);
    out.str(span.name);
    out.str(span.symbolName);
    out.i32(span.from);
    out.i32(span.to);
    out.u8(span.content);
    // Only the block of the span's own content is written; the content byte before it tells the
    // reader which block follows, if one does.
    if (span.content == Timeline::Span::Text) {
        const Timeline::TextSpec& t = span.text;
        out.str(t.font);
        out.f64(t.size);
        out.put(std::uint32_t(t.color));
        out.str(t.align);
        out.f64(t.width);
        out.f64(t.height);
        out.str(t.text);
        out.u8(t.multiline);
        out.u8(t.bold);
    } else if (span.content == Timeline::Span::Shape) {
        const Timeline::ShapeSpec& s = span.shape;
        out.u8(s.kind);
        out.f64(s.w);
        out.f64(s.h);
        out.f64(s.r);
        out.put(std::uint32_t(s.color));
        out.f64(s.alpha);
    }
    out.count(span.keys.size());
    for (const Timeline::Key& k : span.keys) {
        out.i32(k.frame);
        for (double v : {k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha}) out.f64(v);
        out.u8(k.tween);
    }
    out.u8(span.visible);
    out.u8(span.mouseEnabled);
    out.i32(span.frame);
    // Three states in one byte: 0 for not given, 1 for false, 2 for true. An unset value has to
    // stay distinct from false, and readSpan leaves it unset on 0.
    out.u8(span.playing ? (*span.playing ? 2 : 1) : 0);
}

Timeline::Span readSpan(PackIn& in) {
    Timeline::Span span;
    span.id = in.str();
    span.name = in.str();
    span.symbolName = in.str();
    span.from = in.frame();
    span.to = in.frame();
    // Equal ends are fine: a span may last a single frame.
    if (span.to < span.from) throw Damaged("a span that ends before it starts");
    span.content = Timeline::Span::Content(in.u8(3));
    if (span.content == Timeline::Span::Text) {
        Timeline::TextSpec& t = span.text;
        t.font = in.str();
        t.size = in.f64();
        t.color = in.get<std::uint32_t>();
        t.align = in.str();
        t.width = in.f64();
        t.height = in.f64();
        t.text = in.str();
        t.multiline = in.flag();
        t.bold = in.flag();
    } else if (span.content == Timeline::Span::Shape) {
        Timeline::ShapeSpec& s = span.shape;
        s.kind = Timeline::ShapeSpec::Kind(in.u8(3));
        s.w = in.f64();
        s.h = in.f64();
        s.r = in.f64();
        s.color = in.get<std::uint32_t>();
        s.alpha = in.f64();
    }
    // The least size of a key: 4 bytes of frame, six doubles of 8 and 1 byte of tween make 53.
    span.keys.resize(in.count(53));
    for (Timeline::Key& k : span.keys) {
        k.frame = in.frame();
        if (k.frame < span.from || k.frame > span.to) throw Damaged("a key out of its span");
        for (double* v : {&k.x, &k.y, &k.scaleX, &k.scaleY, &k.rotation, &k.alpha}) *v = in.f64();
        k.tween = in.flag();
    }
    span.visible = in.flag();
    span.mouseEnabled = in.flag();
    span.frame = in.frame();
    if (int playing = in.u8(3)) span.playing = playing == 2;
    return span;
}

void writeSymbol(PackOut& out, const Symbol& s) {
    out.u8(s.kind);
    out.str(s.name);
    out.str(s.file);
    out.str(s.className);
    if (s.kind == Symbol::Image) {
        out.str(s.image);
        out.f64(s.density);
        out.f64(s.x);
        out.f64(s.y);
        // The pixel size travels along so that reading can pass it to BitmapData::fromFile.
        // Without a bitmap 1 by 1 is written, since readSymbol refuses a size below 1.
        out.i32(s.bitmap ? s.bitmap->pixelWidth() : 1);
        out.i32(s.bitmap ? s.bitmap->pixelHeight() : 1);
        return;
    }
    const Timeline& tl = s.timeline;
    out.count(tl.labels.size());
    for (auto& [name, frame] : tl.labels) {
        out.str(name);
        out.i32(frame);
    }
    out.count(tl.layers.size());
    for (const Timeline::Layer& layer : tl.layers) {
        out.str(layer.name);
        out.count(layer.spans.size());
        for (const Timeline::Span& span : layer.spans) writeSpan(out, span);
    }
    out.count(tl.actions.size());
    for (auto& [frame, action] : tl.actions) {
        out.i32(frame);
        out.u8(action.kind);
        out.i32(action.frame);
    }
    // The length comes after everything it limits, so readSymbol can compare frames with it only
    // at the end.
    out.i32(tl.totalFrames());
}

void readSymbol(PackIn& in, Symbol& s, const std::string& assetDir) {
    s.kind = Symbol::Kind(in.u8(2));
    s.name = in.str();
    s.file = in.str();
    s.className = in.str();
    if (s.kind == Symbol::Image) {
        s.image = in.str();
        s.density = in.f64();
        s.x = in.f64();
        s.y = in.f64();
        const int w = in.i32(), h = in.i32();
        // Widened before multiplying, as 50000 * 50000 would overflow an int. 8192 by 8192 is
        // exactly the limit and passes.
        if (!(s.density > 0) || w < 1 || h < 1 || std::int64_t(w) * h > kMaxPixels)
            throw Damaged("an image of no size");
        s.bitmap = BitmapData::fromFile(assetDir + "/" + s.image, s.density, w, h);
        return;
    }
    Timeline& tl = s.timeline;
    // An empty name's length and a frame number, 4 bytes each, are the least a label takes.
    tl.labels.resize(in.count(8));
    for (auto& [name, frame] : tl.labels) {
        name = in.str();
        frame = in.frame();
    }
    tl.layers.resize(in.count(8));
    for (Timeline::Layer& layer : tl.layers) {
        layer.name = in.str();
        layer.spans.resize(in.count(36));
        for (Timeline::Span& span : layer.spans) span = readSpan(in);
    }
    // Two frame numbers of 4 bytes and a kind of 1 make 9.
    tl.actions.resize(in.count(9));
    for (auto& [frame, action] : tl.actions) {
        frame = in.frame();
        action.kind = Timeline::Action::Kind(in.u8(5));
        action.frame = in.i32();
    }
    const int total = in.frame();
    tl.setTotalFrames(total);
    // frame() has already refused numbers below 1, so only the upper end is left to test. An
    // action's target may be 0 here, for kinds that go nowhere; checkClip asks for at least 1
    // where a target is needed.
    for (auto& [name, frame] : tl.labels)
        if (frame > total) throw Damaged("a label past its timeline");
    for (auto& [frame, action] : tl.actions)
        if (frame > total || action.frame < 0 || action.frame > total) throw Damaged("an action past its timeline");
    for (const Timeline::Layer& layer : tl.layers)
        for (const Timeline::Span& span : layer.spans)
            if (span.to > total) throw Damaged("a span past its timeline");
}

}  // namespace

std::string LayoutPack::write(const Library& library) {
    PackOut body;
    body.count(library.symbols().size());
    for (const Symbol& s : library.symbols()) writeSymbol(body, s);
    return sealed(body.bytes);
}

// Puts 16 bytes before the body: 8 of magic, then 8 of checksum, which covers the body alone.
std::string LayoutPack::sealed(const std::string& body) {
    PackOut head;
    head.bytes.assign(kMagic, sizeof kMagic);
    head.put(packChecksum(body.data(), body.size()));
    return head.bytes + body;
}

std::shared_ptr<Library> LayoutPack::read(const std::string& assetDir, const std::string& file,
                                          const std::string& bytes, std::vector<std::string>& problems) {
    // Used at the start and again after damage, so a half-filled library is dropped and not handed
    // out.
    auto fresh = [&assetDir] {
        std::shared_ptr<Library> library(new Library());
        library->assetDir_ = assetDir;
        library->self_ = library;
        return library;
    };
    std::shared_ptr<Library> library = fresh();
    try {
        constexpr std::size_t head = sizeof kMagic + sizeof(std::uint64_t);
        // The size is tested first, because the comparison and the checksum copy below read the
        // full header.
        if (bytes.size() < head || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
            throw Damaged("not a layout pack of this version");
        std::uint64_t sum;
        std::memcpy(&sum, bytes.data() + sizeof kMagic, sizeof sum);
        const char* body = bytes.data() + head;
        if (packChecksum(body, bytes.size() - head) != sum) throw Damaged("its checksum does not match");
        PackIn in(body, bytes.data() + bytes.size());
        // Sized once for all symbols before byName_ takes their addresses, and not resized
        // afterwards. A symbol takes at least 13 bytes: its kind and three string lengths.
        library->symbols_.resize(in.count(13));
        for (Symbol& s : library->symbols_) {
            readSymbol(in, s, assetDir);
            if (!library->byName_.emplace(s.name, &s).second) throw Damaged("symbol " + s.name + " twice");
        }
        // Bytes left over mean that the reading and the contents disagree, even where each field
        // passed by itself.
        if (!in.done()) throw Damaged("bytes after its last symbol");
        // What the runtime relies on holds for a pack as for the JSON: the
        // reader's own checks (they link the spans by name).
        std::vector<std::string> broken;
        // check also sets span.symbol, which the pack does not store. Its findings go to a local
        // list, as only the first is passed on in the message.
        LayoutReader(*library, broken).check();
        if (!broken.empty()) throw Damaged("its layouts break the rules: " + broken.front());
        // The labels come sorted, as the reader left them.
        for (Symbol& s : library->symbols_) s.timeline.indexWhenUsed();
    } catch (const Damaged& e) {
        problems.push_back(file + ": damaged (" + e.what() + "); build the game again, or install it again");
        // The caller gets an empty library, not null, and learns of the damage from problems.
        return fresh();
    }
    return library;
}

}  // namespace rt
