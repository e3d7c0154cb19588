// Linked with every object of the calculation libraries and the number core only: it builds
// when no calculation needs anything of the screens, the file list or the printer.
int main() { return 0; }
