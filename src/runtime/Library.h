#pragma once
// The symbol library: every *.json of ASSETS/layouts read once (format in
// docs/layouts.md), and instances created by symbol name. Image symbols
// become bitmaps (decoded on first draw), clip symbols MovieClips, or the C++
// class registered under the symbol's linkage name (its "class", else its own
// name). Text spans are TextFields (a text factory may stand in, for tests
// or tools), shape spans are Shapes.
//
// Usage:
//   Library::registerClass<Shop>("Shop");            // serves Shop1..Shop3
//   Library::setCurrent(Library::load(assetDir));   // throws LayoutError
//   auto shop = Library::create<Shop>("Shop1");
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/DecodeWorker.h"
#include "runtime/MovieClip.h"
#include "runtime/Symbol.h"

namespace rt {

// Every problem of a layout folder, one "file: symbol: what is wrong" a line.
class LayoutError : public std::runtime_error {
public:
    explicit LayoutError(const std::vector<std::string>& problems);
    std::vector<std::string> problems;
};

class Library {
public:
    ~Library();
    using ClassFactory = std::function<MovieClipPtr()>;
    using TextFactory = std::function<DisplayObjectPtr(const Timeline::TextSpec&)>;
    using Document = std::pair<std::string, nlohmann::json>;  // file name, content

    // Reads assetDir's layout pack (LayoutPack), or every *.json of
    // assetDir/layouts where it has none; throws LayoutError on any problem.
    static std::shared_ptr<Library> load(const std::string& assetDir);
    // The same reading, listing the problems instead of throwing (validator).
    static std::shared_ptr<Library> read(const std::string& assetDir, std::vector<std::string>& problems);
    // From documents in memory; images are still files under assetDir.
    static std::shared_ptr<Library> fromDocuments(const std::string& assetDir, const std::vector<Document>& docs,
                                                  std::vector<std::string>& problems);

    const Symbol* find(const std::string& name) const;
    const std::deque<Symbol>& symbols() const { return symbols_; }
    const std::string& assetDir() const { return assetDir_; }

    // An instance of a symbol; throws std::out_of_range for an unknown name.
    DisplayObjectPtr make(const std::string& name) const;
    // The same with plain MovieClips only, whatever classes are registered
    // (the validator measures art without running game code).
    DisplayObjectPtr makePlain(const std::string& name) const;

    // Decoded art belongs to the scene (a screen) that used it. A scene
    // opened again finds the art it used on its last visit decoded before
    // its first frame, so its frames never wait for a decode the second time
    // round; art of other scenes that nothing holds is released
    // (releaseUnheld). What a scene keeps is what its last visit used, not
    // everything it ever showed: a notice shown once goes after the next
    // visit that does without it.
    void openScene(const std::string& key);
    // Ends the open scene before the next one is built: art the next
    // screen's construction decodes is not the old scene's.
    void leaveScene();
    const std::string& scene() const { return scene_; }
    // Releases decoded art that no instance holds and the open scene has not
    // used, except the most recently used of it up to keepBytes, and (from
    // the second call after a scene opened) the art decoded ahead of it on
    // a guess from its symbol that nothing has read since. Returns the bytes
    // released.
    std::size_t releaseUnheld(std::size_t keepBytes);
    // Decodes every image the symbol places, through its nested clips, on
    // any frame.
    void prepare(const std::string& name) const;

    // Decoding ahead: the art a scene about to open will want, queued while
    // the screen before it is still on show (a fade) and decoded a slice a
    // frame, so that neither the change nor the new screen's first frames
    // wait for one long decode. What it will want is its last visit's art,
    // or, for a scene never opened, the images its symbol shows on its first
    // frame. Queued art is kept (not released) until the next scene opens;
    // decoding it is no use of the open scene's.
    void queueAhead(const std::string& key, const std::string& symbol);
    // Called once a frame while art is queued: hands over what the decoding
    // thread has finished; where there is no such thread, decodes queued art
    // here until at least `bytes` of pixels were decoded (one image at
    // least). True while more is queued.
    bool decodeAhead(std::size_t bytes);
    bool aheadQueued() const { return !aheadQueue_.empty(); }

    // Whether screens' art is decoded before it is drawn (as a scene opens,
    // and ahead of it). Off where nothing is drawn (headless): art is then
    // decoded only when something reads it (a hit test, a screenshot), to
    // the same pixels. On by default.
    static void setPrepareArt(bool on);
    static bool prepareArt();
    // Bytes of decoded art now, held or not.
    std::size_t decodedBytes() const;

    // What releaseUnused keeps of other scenes' art nothing holds; none by
    // default, so that memory between two screens is the same every time.
    static void setArtBudget(std::size_t bytes);
    static std::size_t artBudget();
    // The current library's releaseUnheld(artBudget()); 0 without one.
    static std::size_t releaseUnused();

    // The library that create() uses.
    static void setCurrent(std::shared_ptr<Library> library);
    static const std::shared_ptr<Library>& current();
    static DisplayObjectPtr create(const std::string& name);
    template <class T>
    static std::shared_ptr<T> create(const std::string& name) {
        auto object = std::dynamic_pointer_cast<T>(create(name));
        if (!object) throw std::invalid_argument("Library: symbol " + name + " is not of the requested class");
        return object;
    }

    // Linkage registry, process-wide: the class served for every clip symbol
    // whose linkage name is `linkage`.
    template <class T>
    static void registerClass(const std::string& linkage) {
        static_assert(std::is_base_of_v<MovieClip, T>, "a linkage class derives from rt::MovieClip");
        static_assert(std::is_default_constructible_v<T>, "a linkage class is default-constructible");
        registerFactory(linkage, [] { return std::make_shared<T>(); });
    }
    static void registerFactory(const std::string& linkage, ClassFactory factory);
    static void unregisterClass(const std::string& linkage);
    static bool isRegistered(const std::string& linkage);
    // Makes the text spans instead of TextField; an empty function restores it.
    static void setTextFactory(TextFactory factory);

    // The instance a span places (MovieClip uses this); owner keeps the
    // library alive.
    static DisplayObjectPtr instantiate(const std::shared_ptr<const Timeline>& owner, const Timeline::Span& span);

private:
    friend class LayoutReader;
    friend class LayoutPack;
    Library();
    DisplayObjectPtr makeFrom(const std::string& name, bool plain) const;
    static DisplayObjectPtr instantiateSymbol(const std::shared_ptr<const void>& owner, const Symbol& symbol,
                                              int frame, std::optional<bool> playing);

    std::string assetDir_;
    std::deque<Symbol> symbols_;  // addresses stay put: spans point at them
    std::unordered_map<std::string, Symbol*> byName_;
    std::weak_ptr<Library> self_;
    // Adds the art the open scene holds or used since it opened to its set.
    void noteScene();
    std::string scene_;
    std::uint64_t sceneStart_ = 0;
    // By scene, the art its last (or the open) visit used.
    std::unordered_map<std::string, std::unordered_set<const Symbol*>> scenes_;
    // The open scene's last visit's art, decoded as it opened and kept while
    // it is open, whether this visit uses it or not.
    std::unordered_set<const Symbol*> lastVisit_;
    // Art queued for the scene about to open, in decoding order, and all
    // that was queued since the open scene opened (kept from release).
    std::vector<const Symbol*> aheadQueue_;
    std::unordered_set<const Symbol*> ahead_;
    // Art decoded ahead on a guess, with its use stamp as the scene opened:
    // released on the second memory pass if nothing read it since.
    std::unordered_map<const Symbol*, std::uint64_t> unproven_;
    int unprovenPasses_ = 0;
    // Decodes the queue off the frame's thread where threads exist.
    std::unique_ptr<DecodeWorker> worker_;
    bool noWorker_ = false;  // it could not be started
    void firstFrameImages(const Symbol& root, std::vector<const Symbol*>& out) const;
    void takeDecodedAhead();
};

}  // namespace rt
