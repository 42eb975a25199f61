#include <cstdio>
int main() { std::puts("ionoscape-cli: not built yet"); return 0; }
