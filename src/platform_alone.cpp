// Linked with the engine's objects alone (no app folder): if anything in
// platform/ used an app symbol, this program would fail to link.
int main() { return 0; }
