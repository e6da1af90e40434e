#include <cstdio>

int main() {
    std::puts("salon");
    return 0;
}
