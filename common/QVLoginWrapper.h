#pragma once
// The platform's WeChat login. Results reach the delegate set at the moment they arrive; with none
// set they are dropped.

class QVLoginWrapperDelegate {
public:
    // type: the login kind in decimal; then the account id, the nickname and the picture URL.
    virtual void loginSucceed(const char* type, const char* account, const char* nickname, const char* imageUrl) = 0;
    virtual void loginFailed() = 0;
    virtual void loginCancelled() = 0;

protected:
    ~QVLoginWrapperDelegate() = default;   // clients are never deleted through this interface
};

class QVLoginWrapper {
public:
    static void setDelegate(QVLoginWrapperDelegate* delegate);   // null clears it
    static QVLoginWrapperDelegate* getDelegate();

    static bool canLoginByWechat();
    // The outcome arrives later through the login callbacks.
    static void loginByWechat();
};
