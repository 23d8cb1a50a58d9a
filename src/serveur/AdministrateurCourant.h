// The administrator on whose behalf the main thread runs a console request: the login of the console session whose
// SOAP call is being served, so that the administration journal can name who acted. Empty outside such a call.
// Main thread only.
#pragma once

#include <string>
#include <utility>

namespace korvo {

namespace detail {
inline std::string& LoginAdministrateurCourant() {
  static std::string login;
  return login;
}
}  // namespace detail

inline const std::string& LoginAdministrateurCourant() { return detail::LoginAdministrateurCourant(); }

// The login for the life of the object; the previous one comes back after it (calls may nest).
class TAdministrateurCourant {
 public:
  explicit TAdministrateurCourant(std::string aLogin)
      : FPrecedent(std::exchange(detail::LoginAdministrateurCourant(), std::move(aLogin))) {}
  ~TAdministrateurCourant() { detail::LoginAdministrateurCourant() = std::move(FPrecedent); }
  TAdministrateurCourant(const TAdministrateurCourant&) = delete;
  TAdministrateurCourant& operator=(const TAdministrateurCourant&) = delete;

 private:
  std::string FPrecedent;
};

}  // namespace korvo
