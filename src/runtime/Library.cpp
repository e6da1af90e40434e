#include "runtime/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/LayoutPack.h"
#include "runtime/LayoutReader.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace rt {

namespace {

std::unordered_map<std::string, Library::ClassFactory>& classes() {
    static std::unordered_map<std::string, Library::ClassFactory> registry;
    return registry;
}

Library::TextFactory& textFactory() {
    static Library::TextFactory factory;
    return factory;
}

std::shared_ptr<Library>& currentLibrary() {
    static std::shared_ptr<Library> library;
    return library;
}

std::size_t& budget() {
    static std::size_t bytes = 0;
    return bytes;
}

// Set while makePlain builds a tree: no registered class is used.
thread_local bool plainConstruction = false;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

DisplayObjectPtr makeTextField(const Timeline::TextSpec& spec) {
    auto field = std::make_shared<TextField>(spec.text, spec.font, spec.size, spec.color);
    field->setAlign(spec.align == "center"  ? TextField::Align::Center
                    : spec.align == "right" ? TextField::Align::Right
                                            : TextField::Align::Left);
    field->setBold(spec.bold);
    field->setMultiline(spec.multiline);
    field->setWordWrap(spec.multiline);
    field->setBox(spec.width, spec.height);
    return field;
}

DisplayObjectPtr makeShape(const Timeline::ShapeSpec& spec) {
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(spec.color, spec.alpha);
    switch (spec.kind) {
        case Timeline::ShapeSpec::Rect: shape->graphics.drawRect(0, 0, spec.w, spec.h); break;
        case Timeline::ShapeSpec::RoundRect: shape->graphics.drawRoundRect(0, 0, spec.w, spec.h, 2 * spec.r); break;
        case Timeline::ShapeSpec::Circle: shape->graphics.drawCircle(0, 0, spec.r); break;
    }
    shape->graphics.endFill();
    return shape;
}

}  // namespace

LayoutError::LayoutError(const std::vector<std::string>& list)
    : std::runtime_error("layouts:\n" + joined(list)), problems(list) {}

std::shared_ptr<Library> Library::load(const std::string& assetDir) {
    std::vector<std::string> problems;
    std::shared_ptr<Library> library;
    std::ifstream pack(assetDir + "/" + LayoutPack::kPath, std::ios::binary);
    if (pack) {
        std::string bytes;
        pack.seekg(0, std::ios::end);
        const std::streamoff size = pack.tellg();
        pack.seekg(0);
        if (size > 0) bytes.resize(std::size_t(size));
        if (size < 0 || !pack.read(bytes.data(), std::streamsize(bytes.size()))) problems.push_back(std::string(LayoutPack::kPath) + ": cannot be read");
        else library = LayoutPack::read(assetDir, LayoutPack::kPath, bytes, problems);
    } else {
        library = read(assetDir, problems);
    }
    if (!problems.empty()) throw LayoutError(problems);
    return library;
}

std::shared_ptr<Library> Library::read(const std::string& assetDir, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::vector<Document> docs;
    std::vector<fs::path> files;
    std::error_code ec;
    fs::path dir = fs::path(assetDir) / "layouts";
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) problems.push_back("layouts: cannot be read in " + assetDir + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::string name = "layouts/" + path.filename().string();
        if (auto doc = LayoutReader::parseFile(path.string(), name, problems)) docs.emplace_back(name, std::move(*doc));
    }
    return fromDocuments(assetDir, docs, problems);
}

std::shared_ptr<Library> Library::fromDocuments(const std::string& assetDir, const std::vector<Document>& docs,
                                                std::vector<std::string>& problems) {
    std::shared_ptr<Library> library(new Library());
    library->assetDir_ = assetDir;
    library->self_ = library;
    LayoutReader reader(*library, problems);
    for (auto& [file, doc] : docs) reader.add(file, doc);
    reader.finish();
    return library;
}

const Symbol* Library::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

DisplayObjectPtr Library::make(const std::string& name) const { return makeFrom(name, false); }

DisplayObjectPtr Library::makePlain(const std::string& name) const { return makeFrom(name, true); }

DisplayObjectPtr Library::makeFrom(const std::string& name, bool plain) const {
    const Symbol* symbol = find(name);
    if (!symbol) throw std::out_of_range("Library: no symbol \"" + name + "\" in " + assetDir_ + "/layouts");
    bool before = plainConstruction;
    plainConstruction = plain;
    try {
        auto object = instantiateSymbol(self_.lock(), *symbol, 1, std::nullopt);
        plainConstruction = before;
        return object;
    } catch (...) {
        plainConstruction = before;
        throw;
    }
}

namespace {
bool heldElsewhere(const Symbol& s) { return s.bitmap.use_count() > 1; }  // the symbol's own and an instance's
bool decodedImage(const Symbol& s) { return s.kind == Symbol::Image && s.bitmap && s.bitmap->decodedBytes() > 0; }
}  // namespace

void Library::noteScene() {
    if (scene_.empty()) return;  // between two scenes
    auto& used = scenes_[scene_];
    for (auto& s : symbols_)
        if (decodedImage(s) && (heldElsewhere(s) || s.bitmap->lastUse() > sceneStart_)) used.insert(&s);
}

void Library::leaveScene() {
    noteScene();
    scene_.clear();
    lastVisit_.clear();
    sceneStart_ = BitmapData::useClock();
}

void Library::openScene(const std::string& key) {
    noteScene();
    scene_ = key;
    // This visit starts a set of its own: the last one's is decoded now and
    // kept while the scene is open, but only what this visit uses (or holds)
    // is prepared the next time.
    lastVisit_ = std::move(scenes_[key]);
    scenes_[key].clear();
    for (const Symbol* s : lastVisit_) s->bitmap->prepare();
    // After the preparing: decoding it is no use of this visit's.
    sceneStart_ = BitmapData::useClock();
}

std::size_t Library::releaseUnheld(std::size_t keepBytes) {
    noteScene();
    const auto& used = scenes_[scene_];
    std::vector<BitmapData*> unheld;
    for (auto& s : symbols_)
        if (decodedImage(s) && !heldElsewhere(s) && !used.count(&s) && !lastVisit_.count(&s))
            unheld.push_back(s.bitmap.get());
    std::sort(unheld.begin(), unheld.end(), [](auto* a, auto* b) { return a->lastUse() > b->lastUse(); });
    std::size_t kept = 0, released = 0;
    for (BitmapData* bitmap : unheld) {
        std::size_t size = bitmap->decodedBytes();
        if (kept + size <= keepBytes)
            kept += size;
        else if (bitmap->release())
            released += size;
    }
    return released;
}

void Library::prepare(const std::string& name) const {
    const Symbol* root = find(name);
    if (!root) throw std::out_of_range("Library: no symbol \"" + name + "\" in " + assetDir_ + "/layouts");
    std::vector<const Symbol*> todo{root};
    std::unordered_map<const Symbol*, bool> seen{{root, true}};
    while (!todo.empty()) {
        const Symbol* s = todo.back();
        todo.pop_back();
        if (s->kind == Symbol::Image) {
            if (s->bitmap) s->bitmap->prepare();
            continue;
        }
        for (auto& layer : s->timeline.layers)
            for (auto& span : layer.spans)
                if (span.content == Timeline::Span::SymbolRef && span.symbol && seen.emplace(span.symbol, true).second)
                    todo.push_back(span.symbol);
    }
}

std::size_t Library::decodedBytes() const {
    std::size_t total = 0;
    for (auto& symbol : symbols_)
        if (symbol.bitmap) total += symbol.bitmap->decodedBytes();
    return total;
}

void Library::setArtBudget(std::size_t bytes) { budget() = bytes; }

std::size_t Library::artBudget() { return budget(); }

std::size_t Library::releaseUnused() {
    return currentLibrary() ? currentLibrary()->releaseUnheld(budget()) : 0;
}

void Library::setCurrent(std::shared_ptr<Library> library) { currentLibrary() = std::move(library); }

const std::shared_ptr<Library>& Library::current() { return currentLibrary(); }

DisplayObjectPtr Library::create(const std::string& name) {
    if (!currentLibrary()) throw std::logic_error("Library: create(\"" + name + "\") before a library was loaded");
    return currentLibrary()->make(name);
}

void Library::registerFactory(const std::string& linkage, ClassFactory factory) {
    classes()[linkage] = std::move(factory);
}

void Library::unregisterClass(const std::string& linkage) { classes().erase(linkage); }

bool Library::isRegistered(const std::string& linkage) { return classes().count(linkage) != 0; }

void Library::setTextFactory(TextFactory factory) { textFactory() = std::move(factory); }

DisplayObjectPtr Library::instantiate(const std::shared_ptr<const Timeline>& owner, const Timeline::Span& span) {
    switch (span.content) {
        case Timeline::Span::Text:
            if (auto& make = textFactory()) return make(span.text);
            return makeTextField(span.text);
        case Timeline::Span::Shape: return makeShape(span.shape);
        case Timeline::Span::SymbolRef: break;
    }
    if (!span.symbol) return std::make_shared<Sprite>();  // reported by the reader
    // A clip instance starts on the span's "frame", whichever frame of the
    // span the holder entered it on.
    return instantiateSymbol(owner, *span.symbol, span.frame, span.playing);
}

DisplayObjectPtr Library::instantiateSymbol(const std::shared_ptr<const void>& owner, const Symbol& symbol,
                                            int frame, std::optional<bool> playing) {
    if (symbol.kind == Symbol::Image) return std::make_shared<LibraryBitmap>(symbol.bitmap, symbol.x, symbol.y);
    MovieClip::Construction c;
    c.timeline = std::shared_ptr<const Timeline>(owner, &symbol.timeline);
    c.symbol = &symbol;
    c.frame = frame;
    c.playing = playing;
    MovieClip::Prepared prepared(&c);
    MovieClipPtr clip;
    auto it = plainConstruction ? classes().end() : classes().find(symbol.linkage());
    if (it != classes().end()) {
        clip = it->second();
        if (!clip || !prepared.taken())
            throw std::logic_error(symbol.where() + ": the class registered as " + symbol.linkage() +
                                   " did not construct a MovieClip");
    } else {
        clip = std::make_shared<MovieClip>();
    }
    return clip;
}

}  // namespace rt
