/*
 * Keeps one borrowed delegate pointer and passes login requests to the Java helper class.
 */
#include "common/QVLoginWrapper.h"

#include "common/JavaHelper.h"

namespace {
// Not owned: clear it before the delegate is destroyed, or a later callback uses a dangling
// pointer.
QVLoginWrapperDelegate* currentDelegate = nullptr;
}

void QVLoginWrapper::setDelegate(QVLoginWrapperDelegate* delegate) { currentDelegate = delegate; }

QVLoginWrapperDelegate* QVLoginWrapper::getDelegate() { return currentDelegate; }

// Any answer but "1" means no, including the "" of an absent method.
bool QVLoginWrapper::canLoginByWechat() { return JavaHelper::text("canWeChatLogin") == "1"; }

void QVLoginWrapper::loginByWechat() { JavaHelper::call("weChatLogin"); }
