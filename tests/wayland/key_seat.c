/* A compositor module for the tests: a seat with a keyboard fed from a pipe, and a log of its focus. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <libweston/version.h>
#if WESTON_VERSION_MAJOR < 11
#include <libweston-desktop/libweston-desktop.h>
#else
#include <libweston/desktop.h>
#endif

/* Exported by libweston for its backends, but not declared in its public headers. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
#if WESTON_VERSION_MAJOR < 16
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);
#else
/* From 16 on, a key is an event of its own (weston_key_event_init, public) handed to notify_key. */
void notify_key(const struct weston_key_event* event);
#endif
void weston_seat_release(struct weston_seat* seat);

struct key_seat {
    struct weston_seat seat;
    struct wl_listener focus_listener;
    struct wl_listener compositor_listener;
    struct wl_event_source* input;
    struct wl_event_source* watch;
    struct wl_list known; /* struct known_surface::link */
    int fd;
    FILE* log;
    char line[256];
    size_t used;
    unsigned last_id;
};

/* Surfaces that have had the focus get a number of their own, never reused, for as long as they stay on
 * screen. A window leaves the screen when its surface goes, or when it is unmapped and its surface kept
 * (Qt 6.11 keeps a hidden window's surface); either way it is "gone", and a surface mapped again is new. */
struct known_surface {
    struct wl_listener destroy_listener;
    struct wl_list link;
    struct key_seat* ks;
    struct weston_surface* surface;
    unsigned id;
};

static void forget(struct known_surface* known) {
    fprintf(known->ks->log, "gone\t%u\n", known->id);
    fflush(known->ks->log);
    wl_list_remove(&known->destroy_listener.link);
    wl_list_remove(&known->link);
    free(known);
}

static void surface_gone(struct wl_listener* listener, void* data) {
    struct known_surface* known = wl_container_of(listener, known, destroy_listener);
    (void)data;
    forget(known);
}

/* Looks for windows that have left the screen without their surface going; every 20 ms. */
static int watch_mapped(void* data) {
    struct key_seat* ks = data;
    struct known_surface *known, *next;

    wl_list_for_each_safe(known, next, &ks->known, link) if (!weston_surface_is_mapped(known->surface)) forget(known);
    wl_event_source_timer_update(ks->watch, 20);
    return 0;
}

static unsigned surface_id(struct key_seat* ks, struct weston_surface* surface) {
    struct wl_listener* listener = wl_signal_get(&surface->destroy_signal, surface_gone);
    struct known_surface* known;

    if (listener) {
        known = wl_container_of(listener, known, destroy_listener);
        return known->id;
    }
    known = calloc(1, sizeof *known);
    if (!known) return 0;
    known->ks = ks;
    known->surface = surface;
    known->id = ++ks->last_id;
    wl_list_insert(&ks->known, &known->link);
    known->destroy_listener.notify = surface_gone;
    wl_signal_add(&surface->destroy_signal, &known->destroy_listener);
    return known->id;
}

static void log_focus(struct key_seat* ks) {
    struct weston_keyboard* keyboard = weston_seat_get_keyboard(&ks->seat);
    struct weston_surface* surface = keyboard ? keyboard->focus : NULL;
    const char* title = NULL;

    if (surface && weston_surface_is_desktop_surface(surface))
        title = weston_desktop_surface_get_title(weston_surface_get_desktop_surface(surface));
    /* "focus", the surface's number (0 for none), its title. */
    fprintf(ks->log, "focus\t%u\t%s\n", surface ? surface_id(ks, surface) : 0, title ? title : "");
    fflush(ks->log);
}

static void handle_focus(struct wl_listener* listener, void* data) {
    struct key_seat* ks = wl_container_of(listener, ks, focus_listener);
    (void)data;
    log_focus(ks);
}

static void send_key(struct key_seat* ks, uint32_t key, enum wl_keyboard_key_state state) {
    struct timespec now;

    weston_compositor_get_time(&now);
#if WESTON_VERSION_MAJOR < 16
    notify_key(&ks->seat, &now, key, state, STATE_UPDATE_AUTOMATIC);
#else
    struct weston_key_event event;
    weston_key_event_init(&event, &now, &ks->seat, key, state, STATE_UPDATE_AUTOMATIC);
    notify_key(&event);
#endif
}

/* One line is a chord of evdev key codes, "42+15": pressed in order, released in reverse. */
static void run_line(struct key_seat* ks, char* line) {
    uint32_t keys[8];
    int n = 0;
    char *token, *rest = line;

    while ((token = strtok_r(rest, "+", &rest)) && n < 8) keys[n++] = (uint32_t)strtoul(token, NULL, 10);
    for (int i = 0; i < n; i++) send_key(ks, keys[i], WL_KEYBOARD_KEY_STATE_PRESSED);
    for (int i = n - 1; i >= 0; i--) send_key(ks, keys[i], WL_KEYBOARD_KEY_STATE_RELEASED);
    fprintf(ks->log, "sent\t%s\n", line);
    fflush(ks->log);
}

static int handle_input(int fd, uint32_t mask, void* data) {
    struct key_seat* ks = data;
    ssize_t got;
    (void)mask;

    while ((got = read(fd, ks->line + ks->used, sizeof ks->line - 1 - ks->used)) > 0) {
        char* end;
        ks->used += (size_t)got;
        ks->line[ks->used] = '\0';
        while ((end = strchr(ks->line, '\n'))) {
            *end = '\0';
            run_line(ks, ks->line);
            ks->used -= (size_t)(end + 1 - ks->line);
            memmove(ks->line, end + 1, ks->used + 1);
        }
        if (ks->used == sizeof ks->line - 1) ks->used = 0;
    }
    return 0;
}

/* The log stays open: surfaces still go after this, when the clients are destroyed. */
static void handle_compositor_gone(struct wl_listener* listener, void* data) {
    struct key_seat* ks = wl_container_of(listener, ks, compositor_listener);
    (void)data;
    wl_event_source_remove(ks->input);
    wl_event_source_remove(ks->watch);
    close(ks->fd);
    wl_list_remove(&ks->focus_listener.link);
    weston_seat_release(&ks->seat);
}

WL_EXPORT int wet_module_init(struct weston_compositor* ec, int* argc, char* argv[]) {
    const char* dir = getenv("KEY_SEAT_DIR");
    char path[4096];
    struct key_seat* ks;
    (void)argc;
    (void)argv;

    if (!dir) {
        weston_log("key seat: KEY_SEAT_DIR is not set\n");
        return -1;
    }
    ks = calloc(1, sizeof *ks);
    if (!ks) return -1;
    snprintf(path, sizeof path, "%s/focus", dir);
    ks->log = fopen(path, "w");
    /* Read and write, so the pipe never reports its end between two writers. */
    snprintf(path, sizeof path, "%s/keys", dir);
    ks->fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (!ks->log || ks->fd < 0) {
        weston_log("key seat: cannot open %s: %s\n", path, strerror(errno));
        return -1;
    }
    weston_seat_init(&ks->seat, ec, "seat0");
    if (weston_seat_init_keyboard(&ks->seat, NULL) < 0) return -1;
    ks->focus_listener.notify = handle_focus;
    wl_signal_add(&weston_seat_get_keyboard(&ks->seat)->focus_signal, &ks->focus_listener);
    ks->input =
        wl_event_loop_add_fd(wl_display_get_event_loop(ec->wl_display), ks->fd, WL_EVENT_READABLE, handle_input, ks);
    wl_list_init(&ks->known);
    ks->watch = wl_event_loop_add_timer(wl_display_get_event_loop(ec->wl_display), watch_mapped, ks);
    wl_event_source_timer_update(ks->watch, 20);
    weston_compositor_add_destroy_listener_once(ec, &ks->compositor_listener, handle_compositor_gone);
    weston_log("key seat: reading %s\n", path);
    return 0;
}
