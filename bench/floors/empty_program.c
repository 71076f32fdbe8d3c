/* The floor of a program's start and exit: the least a dynamically linked program costs. */
int main(void) {
    return 0;
}
