// Streams: byte strings (processing cards and the like).
#include <algorithm>
#include <cstring>

#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"

namespace {

// Limit on a single ReadStream request, tested before the size is used for anything.
constexpr std::int64_t kMaxStreamBytes = 1000000000;

}  // namespace

int CVokIO::OpenStream(const char* name) {
  const std::int64_t id = LookUp(ObjectName(name), VOK_KIND_STREAM);
  if (id == 0) return -1;
  OpenObject object;
  object.kind = VOK_KIND_STREAM;
  object.id = id;
  return AddHandle(object);
}

int CVokIO::CreateStream(int /*type*/, const char* name, int /*initialSize*/, int /*flag*/) {
  const std::string key = ObjectName(name);
  // CVokFaults is asked last, so a call refused for its name or for lack of write access never
  // reaches it.
  if (key.empty() || !CanWrite() || CVokFaults::ShouldFail(VokFault::Create)) return -1;
  CVokDatabase::Transaction transaction(m_db);
  const std::int64_t id = InsertObject(key, VOK_KIND_STREAM);
  auto row = m_db.Statement("INSERT INTO vok_streams(id, data) VALUES(?, x'')");
  // The stream's row takes the id of its object, so a zero id must stop here before it is bound.
  // Both inserts share the transaction, and a failure in either leaves without Commit.
  if (id == 0 || !row.Bind(1, id).Run() || !transaction.Commit()) return -1;
  OpenObject object;
  object.kind = VOK_KIND_STREAM;
  object.id = id;
  return AddHandle(object);
}

BOOL CVokIO::CloseStream(int handle) { return Release(handle, VOK_KIND_STREAM); }

int CVokIO::GetStreamLength(int handle) {
  const OpenObject* object = Find(handle, VOK_KIND_STREAM);
  if (!object) return -1;
  // The length is worked out in SQL, so the stream's bytes are not copied here. A bad handle and a
  // missing row both give -1.
  auto row = m_db.Statement("SELECT length(data) FROM vok_streams WHERE id = ?");
  row.Bind(1, object->id);
  return row.Step() ? static_cast<int>(row.Int(0)) : -1;
}

// Reads length * count bytes from the start of the stream; no position is kept between calls. A
// short stream still fills what it can but answers FALSE: with 10 bytes stored and 4 * 3 = 12
// asked for, 10 are copied. A request for zero bytes succeeds if the row exists, even with a null
// buffer.
BOOL CVokIO::ReadStream(int handle, int length, int count, void* buffer) {
  const OpenObject* object = Find(handle, VOK_KIND_STREAM);
  if (!object || length < 0 || count < 0 || (!buffer && length > 0 && count > 0)) return FALSE;
  // Multiplied in 64 bits: 70000 * 70000 = 4900000000 would overflow an int, but here it is simply
  // above the limit.
  const std::int64_t wanted = std::int64_t{length} * count;
  if (wanted > kMaxStreamBytes) return FALSE;
  auto row = m_db.Statement("SELECT substr(data, 1, ?) FROM vok_streams WHERE id = ?");
  row.Bind(1, wanted).Bind(2, object->id);
  if (!row.Step()) return FALSE;
  // A text value counts characters, not bytes: never copy past the request.
  const std::int64_t got = std::min<std::int64_t>(row.Bytes(0), wanted);
  if (got > 0) std::memcpy(buffer, row.Blob(0), static_cast<std::size_t>(got));
  return got == wanted;
}

// Overwrites the stream from its first byte and never shortens it: 4 bytes written to a stream of
// 10 leave the last 6 as they were, while 12 bytes make it 12 long. SetStreamLength is the way to
// cut it.
BOOL CVokIO::WriteStream(int handle, const void* buffer, int length) {
  const OpenObject* object = Find(handle, VOK_KIND_STREAM);
  if (!object || length < 0 || (!buffer && length > 0) || !CanWrite()) return FALSE;
  CVokDatabase::Transaction transaction(m_db);
  auto read = m_db.Statement("SELECT data FROM vok_streams WHERE id = ?");
  read.Bind(1, object->id);
  if (!read.Step()) return FALSE;
  const auto* old = static_cast<const unsigned char*>(read.Blob(0));
  // Copied because SQLite owns the memory behind Blob and keeps it only while the statement stays
  // on this row. An empty stream gives a null pointer and 0 bytes, which makes an empty vector.
  std::vector<unsigned char> bytes(old, old + read.Bytes(0));
  if (bytes.size() < static_cast<std::size_t>(length)) bytes.resize(static_cast<std::size_t>(length));
  if (length > 0) std::memcpy(bytes.data(), buffer, static_cast<std::size_t>(length));
  auto write = m_db.Statement("UPDATE vok_streams SET data = ? WHERE id = ?");
  return write.BindBlob(1, bytes.data(), bytes.size()).Bind(2, object->id).Run() && transaction.Commit();
}

BOOL CVokIO::SetStreamLength(int handle, int length) {
  const OpenObject* object = Find(handle, VOK_KIND_STREAM);
  if (!object || length < 0 || !CanWrite()) return FALSE;
  CVokDatabase::Transaction transaction(m_db);
  // Fetches just the part to keep: for a stream of 10 bytes, length 6 reads 6 and length 15 reads
  // all 10.
  auto read = m_db.Statement("SELECT substr(data, 1, ?) FROM vok_streams WHERE id = ?");
  read.Bind(1, std::int64_t{length}).Bind(2, object->id);
  if (!read.Step()) return FALSE;
  const auto* old = static_cast<const unsigned char*>(read.Blob(0));
  std::vector<unsigned char> bytes(old, old + read.Bytes(0));
  // Growth is filled with zero bytes. It also cuts any surplus from a text value, where substr
  // counts characters and can return more bytes than length.
  bytes.resize(static_cast<std::size_t>(length));
  auto write = m_db.Statement("UPDATE vok_streams SET data = ? WHERE id = ?");
  return write.BindBlob(1, bytes.data(), bytes.size()).Bind(2, object->id).Run() && transaction.Commit();
}
