/*
 * Ties each choice box class to a symbol name in the library, using the same string that the class
 * returns from className.
 */
#include "actors/BoxFigures.h"

#include "runtime/Library.h"

namespace actors {

void registerBoxClasses() {
    rt::Library::registerClass<BOXRAMBUT>("BOXRAMBUT");
    rt::Library::registerClass<BOXRAMBUT2CEW>("BOXRAMBUT2CEW");
    rt::Library::registerClass<BOXRAMBUT2COW>("BOXRAMBUT2COW");
    rt::Library::registerClass<BOXRAMBUT3CEW>("BOXRAMBUT3CEW");
    rt::Library::registerClass<BOXRAMBUT3COW>("BOXRAMBUT3COW");
    rt::Library::registerClass<BOXMANICURE>("BOXMANICURE");
}

}  // namespace actors
