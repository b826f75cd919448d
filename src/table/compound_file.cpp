// The OLE compound file, laid out by libgsf and written through a NewFile.
#include "table/compound_file.h"

#include <gsf/gsf.h>

#include <exception>

#include "platform/new_file.h"

namespace quendra {
namespace {

/// An exception must not pass through libgsf, so the first failure is kept here until libgsf has returned.
struct Target {
    NewFile file;
    std::exception_ptr failure;
};

/// The kind of GsfOutput that writes to a Target. Its base keeps the position.
struct Sink {
    // Must stay the first member: GObject allocates the whole Sink, and the casts between
    // GsfOutput* and Sink* need both to have the same address.
    GsfOutput base;
    Target* target;
};

// Answers TRUE even after a failure, so libgsf runs on undisturbed; Parts::expect() later throws
// the kept exception. Until then further blocks are dropped.
gboolean write_to_target(GsfOutput* sink, std::size_t count, const guint8* bytes) {
    Target& target = *reinterpret_cast<Sink*>(sink)->target;
    if (target.failure) return TRUE;
    try {
        // libgsf advances the position only after this function returns, so here it is still the
        // offset at which the block begins.
        target.file.write_at(gsf_output_tell(sink), {reinterpret_cast<const char*>(bytes), count});
    } catch (...) {
        target.failure = std::current_exception();
    }
    return TRUE;
}

void define_sink(gpointer methods, gpointer) {
    GsfOutputClass& sink = *static_cast<GsfOutputClass*>(methods);
    sink.Write = write_to_target;
    sink.Seek = [](GsfOutput*, gsf_off_t, GSeekType) -> gboolean { return TRUE; };
    // Closing the sink does not finish the NewFile. CompoundFile::finish() does that, once
    // expect() has found no failure.
    sink.Close = [](GsfOutput*) -> gboolean { return TRUE; };
}

GsfOutput* new_sink(Target& target) {
    // GObject accepts a type name only once per process, so the registration sits in a static.
    static const GType type =
        g_type_register_static_simple(gsf_output_get_type(), "QuendraSink", sizeof(GsfOutputClass),
                                      define_sink, sizeof(Sink), nullptr, GTypeFlags{});
    auto* sink = static_cast<Sink*>(g_object_new(type, nullptr));
    sink->target = &target;
    return &sink->base;
}

struct Release {
    void operator()(GsfOutput* output) const {
        if (!gsf_output_is_closed(output)) gsf_output_close(output);
        g_object_unref(output);
    }
};
using Output = std::unique_ptr<GsfOutput, Release>;

}  // namespace

struct CompoundFile::Parts {
    Parts(Disk& disk, const Path& file, const char* stream_name)
        : name(file),
          target{{disk, file}},
          sink(new_sink(target)),
          container(GSF_OUTPUT(gsf_outfile_msole_new(sink.get()))),
          stream(gsf_outfile_new_child(GSF_OUTFILE(container.get()), stream_name, FALSE)) {}

    // The kept exception goes first: it names the real cause, and `done` can be true in spite of
    // it because the sink reports success.
    void expect(bool done) const {
        if (target.failure) std::rethrow_exception(target.failure);
        if (!done) throw FileError(name, "cannot be written");
    }

    Path name;
    // The order of these members matters. They are destroyed from last to first, and closing an
    // output may still write to the one before it, so the target has to outlive all three.
    Target target;
    Output sink;
    Output container;
    Output stream;
};

CompoundFile::CompoundFile(Disk& disk, const Path& file, const char* stream_name)
    : parts_(std::make_unique<Parts>(disk, file, stream_name)) {}

CompoundFile::~CompoundFile() = default;

void CompoundFile::write_at(std::uint64_t offset, std::string_view bytes) {
    constexpr std::uint64_t largest_stream = std::uint64_t{2} << 30U;
    if (offset + bytes.size() > largest_stream) throw FileError(parts_->name, "is too large for its format");

    GsfOutput* stream = parts_->stream.get();
    parts_->expect(gsf_output_seek(stream, static_cast<gsf_off_t>(offset), G_SEEK_SET) &&
                   gsf_output_write(stream, bytes.size(), reinterpret_cast<const guint8*>(bytes.data())) &&
                   gsf_output_seek(stream, 0, G_SEEK_END));
}

void CompoundFile::finish() {
    // The stream is closed before its container, which needs its children complete to lay out the
    // directory. The file is finished only when both have succeeded.
    parts_->expect(gsf_output_close(parts_->stream.get()) && gsf_output_close(parts_->container.get()));
    parts_->target.file.finish();
}

}  // namespace quendra
