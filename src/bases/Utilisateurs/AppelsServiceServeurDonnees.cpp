#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"

#include <exception>

#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

namespace {

template <class F>
bool Appeler(std::string* erreur, F appel) {
  try {
    TRef<IServiceServeurDonnees> service = GetServiceServeurDonnees();
    if (!service) {
      if (erreur) *erreur = LireChaine(AppelsServiceServeurDonnees_RS_ServiceAbsent);
      return false;
    }
    appel(*service);
    return true;
  } catch (const std::exception& e) {
    if (erreur) *erreur = e.what();
  } catch (...) {
    if (erreur) erreur->clear();
  }
  return false;
}

}  // namespace

bool CreerServeurDonnees(const std::string& n, uint32_t& cree, std::string* e) {
  cree = 0;
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.Creer(n, cree); });
}
bool ModifierNomSystemeServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierNomSysteme(n, v); });
}
bool ModifierNomPublieServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierNomPublie(n, v); });
}
bool ModifierNomBaseAssocieeServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierNomBaseAssociee(n, v); });
}
bool ModifierAdresseIpEcouteServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierAdresseIpEcoute(n, v); });
}
bool ModifierPortTcpEcouteServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierPortTcpEcoute(n, v); });
}
bool ModifierAdresseIpEcouteAdminServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierAdresseIpEcouteAdmin(n, v); });
}
bool ModifierPortTcpEcouteAdminServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierPortTcpEcouteAdmin(n, v); });
}
bool ModifierAdressesIpLocalesServeurDonnees(uint32_t n, const std::vector<std::string>& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierAdressesIpLocales(n, v); });
}
bool ModifierNomMachineLocaleServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierNomMachineLocale(n, v); });
}
bool ModifierAdressePubliqueServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierAdressePublique(n, v); });
}
bool ModifierPortTcpPublicServeurDonnees(uint32_t n, const std::string& v, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.ModifierPortTcpPublic(n, v); });
}
bool SupprimerAssociationPosteHoteServeurDonnees(uint32_t n, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.SupprimerAssociationPosteHote(n); });
}
bool SupprimerServeurDonnees(uint32_t n, std::string* e) {
  return Appeler(e, [&](IServiceServeurDonnees& s) { s.Supprimer(n); });
}

}  // namespace korvo
