#include <cstdio>
int main() { std::puts("zodiara-cli: not built yet"); return 0; }
