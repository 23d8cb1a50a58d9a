#include "http/console/SWInfosServeurDonnees.h"

#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Erreur.h"

namespace korvo {

namespace {

using TEcriture = bool (*)(uint32_t, const std::string&, std::string*);

// The running server's row; false when the user base has none.
bool LireLigneCourante(TypeServeurDonnees& ligne) {
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  const uint32_t numero = NumeroServeurDonneesCourant();
  return serveurs && numero != 0 && serveurs->LireSiExiste(numero, ligne);
}

TParametresPublication Copie(const TypeParametresPublication& p) {
  TParametresPublication r;
  r.AdresseIPEcoute = p.AdresseIPEcoute;
  r.PortTcpEcoute = p.PortTcpEcoute;
  r.AdresseIPEcouteAdmin = p.AdresseIPEcouteAdmin;
  r.PortTcpAdmin = p.PortTcpAdmin;
  r.Chiffre = p.Chiffre;
  r.Racine = p.Racine;
  r.AdressesIPLocale = p.AdressesIPLocale;
  r.NomMachineLocal = p.NomMachineLocal;
  r.AdressePublique = p.AdressePublique;
  r.PortTcpPublic = p.PortTcpPublic;
  r.DateDerniereUtilisation.Valeur = p.DateDerniereUtilisation;
  return r;
}

void Ecrire(TEcriture ecriture, const std::string& valeur) {
  plateforme::VerifierThreadPrincipal();
  TypeServeurDonnees ligne;
  if (!LireLigneCourante(ligne)) throw Exception(LireChaine(SWInfosServeurDonnees_RS_ServeurIntrouvable));
  if (ligne.Etat == ES_EnService) throw EResultat(CreerErreur(LireChaine(SWInfosServeurDonnees_RS_ServeurActif)));
  std::string erreur;
  if (!ecriture(NumeroServeurDonneesCourant(), valeur, &erreur)) throw Exception(erreur);
}

}  // namespace

TInfosServeurDonnees TSWInfosServeurDonnees::GetInfosServeurDonnees() {
  plateforme::VerifierThreadPrincipal();
  TInfosServeurDonnees r;
  TypeServeurDonnees ligne;
  if (!LireLigneCourante(ligne)) return r;
  r.GUID = ligne.GUID;
  r.NomSysteme = ligne.NomSysteme;
  r.NomPublie = ligne.NomPublie;
  r.FichierBase = ligne.FichierBase;
  r.ParametresPublication = Copie(ligne.ParametresPublication);
  return r;
}

TParametresPublication TSWInfosServeurDonnees::GetParametresPublicationServeurDonnees() {
  plateforme::VerifierThreadPrincipal();
  TypeServeurDonnees ligne;
  return LireLigneCourante(ligne) ? Copie(ligne.ParametresPublication) : TParametresPublication();
}

void TSWInfosServeurDonnees::SetNomSystemeServeurDonnees(const std::string& v) {
  Ecrire(&ModifierNomSystemeServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetNomPublieServeurDonnees(const std::string& v) {
  Ecrire(&ModifierNomPublieServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetFichierBaseServeurDonnees(const std::string& v) {
  Ecrire(&ModifierNomBaseAssocieeServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetAdresseIPEcouteServeurDonnees(const std::string& v) {
  Ecrire(&ModifierAdresseIpEcouteServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetPortTcpEcouteServeurDonnees(const std::string& v) {
  Ecrire(&ModifierPortTcpEcouteServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetAdresseIPEcouteAdminServeurDonnees(const std::string& v) {
  Ecrire(&ModifierAdresseIpEcouteAdminServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetPortTcpAdminServeurDonnees(const std::string& v) {
  Ecrire(&ModifierPortTcpEcouteAdminServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetAdressePubliqueServeurDonnees(const std::string& v) {
  Ecrire(&ModifierAdressePubliqueServeurDonnees, v);
}
void TSWInfosServeurDonnees::SetPortTcpPublicServeurDonnees(const std::string& v) {
  Ecrire(&ModifierPortTcpPublicServeurDonnees, v);
}

}  // namespace korvo
