#ifndef DORVIK_SENTRY_H
#define DORVIK_SENTRY_H
/*
 * Our own crash and performance report client: the subset of the report
 * client C interface that the program uses, with the function names and
 * signatures of that interface, so callers are written against the interface
 * and not against this implementation.
 *
 * How it behaves:
 *
 * Values
 *   - sentry_value_t is a small handle to a reference-counted value. Every
 *     sentry_value_new_* returns a value owned by the caller (one reference).
 *     sentry_value_set_by_key, sentry_value_append, the *_set_data calls,
 *     sentry_set_user, sentry_capture_event and sentry_transaction_start take
 *     that reference over (also when they fail), so the caller must not
 *     release the value afterwards.
 *   - The null value carries no storage; releasing it is a no-op.
 *
 * Library state
 *   - sentry_init takes the options over (also on failure) and returns 0 on
 *     success. It fails (returns 1) for missing options, for a DSN that is set
 *     but is not "http(s)://<public key>@<host>[:port]/[path/]<project id>",
 *     and for a database path that cannot be created. An empty DSN is allowed:
 *     reports are then kept locally only.
 *   - Before a successful sentry_init (and after sentry_close) events are
 *     dropped and transactions are not sampled.
 *   - A transaction is sampled when the library is initialised and a uniform
 *     random number in [0, 1) is below the traces sample rate (default 0).
 *
 * Tracing handles
 *   - sentry_transaction_finish and sentry_span_finish release the handle; a
 *     finished (or otherwise unknown) handle passed again is ignored and
 *     counted as misuse (see sentry_inspection.h), never dereferenced.
 *   - sentry_transaction_start_child with no transaction returns a detached
 *     span: it can be tagged, given data, parent further spans and finished
 *     like any other, but it belongs to no transaction and is never sent.
 *   - A span finished while its transaction is open is sent as part of that
 *     transaction; spans still open when the transaction finishes are left
 *     out of it.
 *
 * Delivery
 *   - Accepted events and sampled transactions are appended, one JSON object
 *     per line, to "reports.jsonl" in the database folder when one is set.
 *   - With a DSN set and a Qt application object present, they are also
 *     posted as envelopes ("application/x-sentry-envelope") to
 *     "<scheme>://<host>[:port]/[path/]api/<project id>/envelope/" from a
 *     background thread, authenticated with the DSN's public key in the
 *     "X-Sentry-Auth" header. Failed deliveries are dropped, not retried.
 *   - sentry_flush waits until every queued envelope has been delivered or
 *     has failed, at most the given time; it returns 0 when the queue is
 *     empty and 1 when the time ran out.
 *   - Neither the DSN, its key nor the report host is ever written to a log.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- values ---- */

struct sentry_value_node_s;
typedef struct sentry_value_s {
    struct sentry_value_node_s* _node;
} sentry_value_t;

typedef enum {
    SENTRY_VALUE_TYPE_NULL,
    SENTRY_VALUE_TYPE_BOOL,
    SENTRY_VALUE_TYPE_INT32,
    SENTRY_VALUE_TYPE_DOUBLE,
    SENTRY_VALUE_TYPE_STRING,
    SENTRY_VALUE_TYPE_LIST,
    SENTRY_VALUE_TYPE_OBJECT
} sentry_value_type_t;

sentry_value_t sentry_value_new_null(void);
sentry_value_t sentry_value_new_bool(int value);
sentry_value_t sentry_value_new_int32(int32_t value);
sentry_value_t sentry_value_new_double(double value);
sentry_value_t sentry_value_new_string(const char* value);
sentry_value_t sentry_value_new_list(void);
sentry_value_t sentry_value_new_object(void);
/* An empty event object; sentry_capture_event fills in its id and time. */
sentry_value_t sentry_value_new_event(void);

void sentry_value_incref(sentry_value_t value);
void sentry_value_decref(sentry_value_t value);

sentry_value_type_t sentry_value_get_type(sentry_value_t value);
int sentry_value_is_null(sentry_value_t value);
/* Returns 0 on success; fails when `value` is not an object or key is NULL. */
int sentry_value_set_by_key(sentry_value_t value, const char* key, sentry_value_t v);
/* Returns 0 on success; fails when `value` is not a list. */
int sentry_value_append(sentry_value_t value, sentry_value_t v);

/* ---- options and library state ---- */

typedef struct sentry_options_s sentry_options_t;

sentry_options_t* sentry_options_new(void);
void sentry_options_free(sentry_options_t* opts);
void sentry_options_set_dsn(sentry_options_t* opts, const char* dsn);
void sentry_options_set_debug(sentry_options_t* opts, int debug);
void sentry_options_set_release(sentry_options_t* opts, const char* release);
void sentry_options_set_environment(sentry_options_t* opts, const char* environment);
void sentry_options_set_database_path(sentry_options_t* opts, const char* path);
void sentry_options_set_handler_path(sentry_options_t* opts, const char* path);
void sentry_options_set_traces_sample_rate(sentry_options_t* opts, double sample_rate);

int sentry_init(sentry_options_t* options);
/* Flushes (at most 2000 ms), stops delivery and uninitialises the library. */
int sentry_close(void);
/* Returns 0 when every queued report left within `timeout` milliseconds. */
int sentry_flush(uint64_t timeout);

/* ---- user and events ---- */

typedef struct sentry_uuid_s {
    char bytes[16];
} sentry_uuid_t;

int sentry_uuid_is_nil(const sentry_uuid_t* uuid);

/* Takes the object over; a null value clears the user. */
void sentry_set_user(sentry_value_t user);
/* Takes the event over; returns its id, or the nil id when it was dropped. */
sentry_uuid_t sentry_capture_event(sentry_value_t event);

/* ---- tracing ---- */

typedef enum {
    SENTRY_SPAN_STATUS_OK,
    SENTRY_SPAN_STATUS_CANCELLED,
    SENTRY_SPAN_STATUS_UNKNOWN,
    SENTRY_SPAN_STATUS_INVALID_ARGUMENT,
    SENTRY_SPAN_STATUS_DEADLINE_EXCEEDED,
    SENTRY_SPAN_STATUS_NOT_FOUND,
    SENTRY_SPAN_STATUS_ALREADY_EXISTS,
    SENTRY_SPAN_STATUS_PERMISSION_DENIED,
    SENTRY_SPAN_STATUS_RESOURCE_EXHAUSTED,
    SENTRY_SPAN_STATUS_FAILED_PRECONDITION,
    SENTRY_SPAN_STATUS_ABORTED,
    SENTRY_SPAN_STATUS_OUT_OF_RANGE,
    SENTRY_SPAN_STATUS_UNIMPLEMENTED,
    SENTRY_SPAN_STATUS_INTERNAL_ERROR,
    SENTRY_SPAN_STATUS_UNAVAILABLE,
    SENTRY_SPAN_STATUS_DATA_LOSS,
    SENTRY_SPAN_STATUS_UNAUTHENTICATED
} sentry_span_status_t;

typedef struct sentry_transaction_context_s sentry_transaction_context_t;
typedef struct sentry_transaction_s sentry_transaction_t;
typedef struct sentry_span_s sentry_span_t;

sentry_transaction_context_t* sentry_transaction_context_new(const char* name, const char* operation);
/* Consumes the context and the sampling context. */
sentry_transaction_t* sentry_transaction_start(sentry_transaction_context_t* tx_ctx,
                                               sentry_value_t custom_sampling_ctx);
/* Releases the handle; returns the id of the sent transaction or the nil id. */
sentry_uuid_t sentry_transaction_finish(sentry_transaction_t* tx);
void sentry_transaction_set_status(sentry_transaction_t* tx, sentry_span_status_t status);
void sentry_transaction_set_tag(sentry_transaction_t* tx, const char* tag, const char* value);
void sentry_transaction_set_data(sentry_transaction_t* tx, const char* key, sentry_value_t value);
sentry_span_t* sentry_transaction_start_child(sentry_transaction_t* parent, const char* operation,
                                              const char* description);

/* Returns NULL when `parent` is NULL or unknown. */
sentry_span_t* sentry_span_start_child(sentry_span_t* parent, const char* operation, const char* description);
/* The span calls accept a NULL handle and then do nothing. */
void sentry_span_finish(sentry_span_t* span);
void sentry_span_set_status(sentry_span_t* span, sentry_span_status_t status);
void sentry_span_set_tag(sentry_span_t* span, const char* tag, const char* value);
void sentry_span_set_data(sentry_span_t* span, const char* key, sentry_value_t value);

#ifdef __cplusplus
}
#endif

#endif /* DORVIK_SENTRY_H */
