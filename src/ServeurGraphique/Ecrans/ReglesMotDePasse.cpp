#include "ServeurGraphique/Ecrans/ReglesMotDePasse.h"

#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

TVerdictIdentite VerifierIdentite(TXiUtilisateur& AUtilisateurs, const std::string& ACode,
                                  const std::string& AMotDePasse, uint32_t& AUtilisateur) {
  AUtilisateur = 0;
  if (ACode.empty()) return TVerdictIdentite::Refuse;
  TypeLoginChiffre login;
  login.Affecter(ACode);
  const uint32_t numero = AUtilisateurs.NumeroDeLogin(login);
  const TypeUtilisateur* u = numero != 0 ? AUtilisateurs.Contenu(numero) : nullptr;
  if (!u || !u->MotDePasse.Verifier(AMotDePasse)) return TVerdictIdentite::Refuse;
  AUtilisateur = numero;
  return u->MDPModifiable ? TVerdictIdentite::Accepte : TVerdictIdentite::NonModifiable;
}

bool ValidationMotDePassePossible(const std::string& ACode, const std::string& ANouveau,
                                  const std::string& AConfirmation) {
  return !ACode.empty() && ANouveau == AConfirmation;
}

}  // namespace korvo
