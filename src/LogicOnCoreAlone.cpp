// Runs nothing: built only to link every unit of the logic library against Qt Core alone.
int main() {
    return 0;
}
