// Anchor of the picture resources' library; the pictures themselves are compiled in by qt_add_resources.
namespace pictures {
int anchor = 0;
}
