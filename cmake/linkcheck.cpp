// The program of a folder's link check: the folder's library is linked into it whole, so that
// every symbol its code uses must come from the libraries the folder declares.
int main() {
    return 0;
}
