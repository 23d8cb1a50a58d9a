#include "http/PlageAdressesIp.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

bool TPlageAdressesIp::Initialiser(const TIPAddress& aDebutFin) { return Initialiser(aDebutFin, aDebutFin); }

bool TPlageAdressesIp::Initialiser(const TIPAddress& aDebut, const TIPAddress& aFin) {
  FDebut = std::make_unique<TIPAddress>(aDebut);
  FFin = std::make_unique<TIPAddress>(aFin);
  return true;
}

bool TPlageAdressesIp::Initialiser(std::string_view aPlageStr) {
  FDebut.reset();
  FFin.reset();
  size_t tiret = aPlageStr.find('-');
  if (tiret != std::string_view::npos) {
    FDebut = TIPAddress::Parse(aPlageStr.substr(0, tiret));
    FFin = TIPAddress::Parse(aPlageStr.substr(tiret + 1));
  } else {
    FDebut = TIPAddress::Parse(aPlageStr);
    FFin = TIPAddress::Parse(aPlageStr);
  }
  return FDebut && FFin;
}

std::string TPlageAdressesIp::EnChaine() const {
  if (!FDebut || !FFin) return "\"\"";
  if (TIPAddress::Equal(FDebut.get(), FFin.get())) return FDebut->ToString();
  return FDebut->ToString() + "-" + FFin->ToString();
}

bool TPlageAdressesIp::Contient(const TIPAddress* aAdresse) const {
  if (!FDebut || !FFin || !aAdresse) return false;
  uint32_t adresse = aAdresse->EnOrdreHote();
  return FDebut->EnOrdreHote() <= adresse && adresse <= FFin->EnOrdreHote();
}

bool TPlagesAdressesIp::Initialiser(std::string_view aPlagesStr) {
  Vider();
  bool toutes = true;
  std::string reste(aPlagesStr);
  while (!reste.empty()) {
    std::string piece = ExtraireJusquACaractere(reste, u';');
    reste = Rogner(reste);
    auto plage = std::make_unique<TPlageAdressesIp>();
    if (toutes) toutes = plage->Initialiser(piece);
    Ajouter(std::move(plage));
  }
  return toutes;
}

std::string TPlagesAdressesIp::EnChaine() const {
  std::string texte;
  for (const auto& plage : FPlages) texte += plage->EnChaine() + ";";
  return texte;
}

bool TPlagesAdressesIp::Contient(const TIPAddress* aAdresse) const {
  for (const auto& plage : FPlages)
    if (plage->Contient(aAdresse)) return true;
  return false;
}

}  // namespace korvo
