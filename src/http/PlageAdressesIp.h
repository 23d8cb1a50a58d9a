// Allow-lists of IPv4 address ranges written as text, like '10.0.0.1-10.0.0.50;192.168.1.7'.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "http/KvIPAddress.h"

namespace korvo {

class TPlageAdressesIp {
 public:
  // The bounds become copies of the addresses; true.
  bool Initialiser(const TIPAddress& aDebutFin);
  bool Initialiser(const TIPAddress& aDebut, const TIPAddress& aFin);
  // 'debut-fin' or a single address; true when both bounds parsed (a bound that did not parse stays missing).
  bool Initialiser(std::string_view aPlageStr);
  // Two double quotes when a bound is missing, the address when both bounds are equal, else 'debut-fin'.
  std::string EnChaine() const;
  // Debut <= address <= Fin as unsigned numbers in host order; false when a bound or the address is missing.
  bool Contient(const TIPAddress* aAdresse) const;
  const TIPAddress* Debut() const { return FDebut.get(); }
  const TIPAddress* Fin() const { return FFin.get(); }

 private:
  std::unique_ptr<TIPAddress> FDebut;
  std::unique_ptr<TIPAddress> FFin;
};

class TPlagesAdressesIp {
 public:
  void Vider() { FPlages.clear(); }
  void Ajouter(std::unique_ptr<TPlageAdressesIp> aPlage) { FPlages.push_back(std::move(aPlage)); }
  // Ranges separated by ";". From the first piece that does not parse on, the ranges are left empty (they contain
  // nothing); true when every piece parsed, and for an empty text (no range).
  bool Initialiser(std::string_view aPlagesStr);
  // Each range's text followed by ";".
  std::string EnChaine() const;
  bool Contient(const TIPAddress* aAdresse) const;
  size_t Nombre() const { return FPlages.size(); }
  const TPlageAdressesIp& Plage(size_t i) const { return *FPlages[i]; }

 private:
  std::vector<std::unique_ptr<TPlageAdressesIp>> FPlages;
};

}  // namespace korvo
