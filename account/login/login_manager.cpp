#include "account/login/login_manager.h"
