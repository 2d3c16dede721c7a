/* Keys and pointer for the tests under kwin: lines on standard input, sent through kwin's fake-input protocol. */
#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake;

static void global_added(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

/* Commands: "key CODE" (press and release, evdev code), "down CODE", "up CODE", "move X Y" (absolute,
 * logical pixels), "click"; every line is answered with "ok" once the compositor has it. */
/* Whether line is "WORD N" with N a whole number that fits a key code; sets *code. */
static int code_after(const char* line, const char* word, unsigned* code) {
    size_t n = strlen(word);
    if (strncmp(line, word, n) != 0 || line[n] != ' ') return 0;
    char* end;
    errno = 0;
    unsigned long value = strtoul(line + n + 1, &end, 10);
    if (errno != 0 || end == line + n + 1 || (*end != '\n' && *end != '\0') || value > UINT32_MAX) return 0;
    *code = (unsigned)value;
    return 1;
}

/* Whether line is "move X Y" with two numbers; sets *x and *y. */
static int move_to(const char* line, double* x, double* y) {
    if (strncmp(line, "move ", 5) != 0) return 0;
    char* end;
    errno = 0;
    *x = strtod(line + 5, &end);
    const char* second = end;
    if (errno != 0 || second == line + 5) return 0;
    *y = strtod(second, &end);
    return errno == 0 && end != second && (*end == '\n' || *end == '\0');
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "fake_input: no Wayland display\n");
        return 2;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (fake == NULL) {
        fprintf(stderr, "fake_input: the compositor offers no fake input\n");
        return 2;
    }
    org_kde_kwin_fake_input_authenticate(fake, "taviron tests", "the end-to-end tests type and click");
    char line[128];
    while (fgets(line, sizeof line, stdin) != NULL) {
        unsigned code;
        double x, y;
        if (code_after(line, "key", &code)) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (code_after(line, "down", &code)) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_PRESSED);
        } else if (code_after(line, "up", &code)) {
            org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (move_to(line, &x, &y)) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x), wl_fixed_from_double(y));
        } else if (strncmp(line, "click", 5) == 0) {
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            fprintf(stderr, "fake_input: unknown command: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
