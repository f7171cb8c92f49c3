// The whole cloud project in memory: its accounts and its documents. One per
// process, outside any engine, so it outlives engine restarts and is shared
// with the local backend in the same process.
#pragma once

#include "platform/cloud/cloud_accounts.h"
#include "platform/cloud/cloud_document_store.h"

namespace platform {

struct FakeCloud {
  CloudAccounts accounts;
  CloudDocumentStore documents;
};

}  // namespace platform
