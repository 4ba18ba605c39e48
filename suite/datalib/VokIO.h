#pragma once
// A well data file: object directory, channels, tables, streams and the
// file's own default-table definitions. Open, use and close within one
// operation; handles are 1 or more, missing objects give negative handles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokDatabase.h"
#include "suite/datalib/VokRecords.h"
#include "suite/datalib/VokSampleStore.h"
#include "suite/datalib/VokShareLock.h"

class CVokIO {
 public:
  explicit CVokIO(const char* path);
  virtual ~CVokIO();
  CVokIO(const CVokIO&) = delete;
  CVokIO& operator=(const CVokIO&) = delete;

  // flags: 64 read, 66 read and write, 32/34 the same denying writes to
  // others; add VOK_OPEN_CREATE to a writing flag to create a missing file.
  // The cache arguments are accepted for the callers' sake.
  BOOL Open(int flags, int cacheBlocks = 1024, int blockSize = 512, int reserved = 0);
  void Close();
  BOOL IsOpen() const { return m_db.IsOpen(); }
  BOOL IsWritable() const { return m_db.IsWritable(); }
  const std::string& GetPath() const { return m_path; }

  // Names the first object at or after index start of the given kind
  // (VOK_KIND_CHANNEL with subKind 1 curves, 2 waves, -1 every channel;
  // VOK_KIND_TABLE, VOK_KIND_STREAM, VOK_KIND_ANY) into buffer (at least 16
  // bytes) and returns its index; negative after the last.
  int FindObjectName(char* buffer, int start, int kind, int subKind);
  BOOL GetObjectEntry(int handle, tagVOK_OBJECT_ENTRY& entry);
  // Writes the kind name of the object's entry; a table without records
  // takes its record layout from the new kind's definition.
  BOOL SetObjectEntry(int handle, const tagVOK_OBJECT_ENTRY& entry);
  BOOL DeleteObject(const char* name);

  int OpenChannel(const char* name);
  BOOL GetChannelInfo(int handle, tagVOK_CHANNEL& channel);
  BOOL CloseChannel(int handle);
  // Creates a channel of 1 to 4 dimensions (dimension 0 the depth axis).
  int CreateChannel(const char* name, const tagVOK_CHANNEL& channel);

  int OpenTable(const char* name);
  int CreateTable(int type, const char* name, int initialSize, int flag);
  BOOL CloseTable(int handle);
  int GetTableRecordCount(int handle);
  BOOL SetTableRecordCount(int handle, int count);
  int GetTableRecordLength(int handle);
  int GetTableFieldCount(int handle);
  // Records read or written; reads stop at the last record, writes extend the table.
  int ReadTableRecord(int handle, int first, int count, void* buffer);
  int WriteTableRecord(int handle, int first, int count, const void* buffer);

  int OpenStream(const char* name);
  int CreateStream(int type, const char* name, int initialSize, int flag);
  BOOL CloseStream(int handle);
  int GetStreamLength(int handle);
  // Reads length * count bytes from the start; nonzero when all were there
  // (what exists is copied either way).
  BOOL ReadStream(int handle, int length, int count, void* buffer);
  // Writes from the start; the stream grows as needed, SetStreamLength ends it.
  BOOL WriteStream(int handle, const void* buffer, int length);
  BOOL SetStreamLength(int handle, int length);

  // Constants (see CConstIO).
  BOOL ReadConstValue(const char* name, float& value);
  BOOL WriteConstValue(const char* name, float value);

  // The file's own definitions (copied from the system definitions when the
  // file was created).
  CDefaultTableManager& GetDefaultTableManager() { return m_tables; }
  BOOL WriteTableDefinition(const tagVOK_DEFAULT_TABLE& definition);

 protected:
  struct OpenObject {
    bool inUse = false;
    int kind = 0;
    std::int64_t id = 0;
    VokChannelLayout layout;  // channels
  };

  OpenObject* Find(int handle, int kind);
  int AddHandle(const OpenObject& object);
  BOOL Release(int handle, int kind);
  std::int64_t LookUp(const std::string& name, int kind);
  bool LoadLayout(std::int64_t id, VokChannelLayout& layout);
  bool SaveAxis(std::int64_t id, int dim, const tagVOK_DIMENSION& axis);
  bool ReadChannelRecord(std::int64_t id, tagVOK_CHANNEL& channel);
  int OpenChannelOfDimensions(const char* name, int dimensions);
  bool CanWrite() const;
  std::int64_t InsertObject(const std::string& name, int kind);
  bool ResolveTableLayout(std::int64_t id, const std::string& name, const std::string& kindName);
  bool LoadDefinitions();

  static std::string ObjectName(const char* name);

  std::string m_path;
  int m_flags = 0;
  CVokDatabase m_db;
  CVokShareLock m_share;
  CVokSampleStore m_samples{m_db};
  CDefaultTableManager m_tables;
  std::vector<OpenObject> m_handles;
};
