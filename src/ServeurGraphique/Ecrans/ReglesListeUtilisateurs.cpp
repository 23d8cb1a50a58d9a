#include "ServeurGraphique/Ecrans/ReglesListeUtilisateurs.h"

#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

// What the password column shows for any set password: verifiers have no clear value to count.
constexpr const char* kMasqueMotDePasse = "********";

}  // namespace

const std::vector<TInfoColonneUtilisateur>& ColonnesUtilisateurs() {
  static const std::vector<TInfoColonneUtilisateur> colonnes = {
      {CU_Login, "00", 100, &EcrListeUtilisateurs_RS_TitreLogin, EC_Texte, 32},
      {CU_Nom, "01", 100, &EcrListeUtilisateurs_RS_TitreNom, EC_Texte, 32},
      {CU_Prenom, "07", 80, &EcrListeUtilisateurs_RS_TitrePrenom, EC_Texte, 32},
      {CU_Civilite, "10", 30, &EcrListeUtilisateurs_RS_TitreCivilite, EC_Texte, 30},
      {CU_Admin, "02", 32, &EcrListeUtilisateurs_RS_TitreAdmin, EC_Clic, 0},
      {CU_MotDePasse, "03", 80, &EcrListeUtilisateurs_RS_TitreMotDePasse, EC_MotDePasse, 32},
      {CU_Verrou, "04", 20, &EcrListeUtilisateurs_RS_TitreVerrou, EC_Clic, 0},
      {CU_Email, "05", 100, &EcrListeUtilisateurs_RS_TitreEmail, EC_Texte, 80},
      {CU_TelFixe, "08", 80, &EcrListeUtilisateurs_RS_TitreTelFixe, EC_Texte, 20},
      {CU_TelPortable, "09", 80, &EcrListeUtilisateurs_RS_TitreTelPortable, EC_Texte, 20},
      {CU_LDAP, "06", 100, &EcrListeUtilisateurs_RS_TitreLDAP, EC_Aucune, 0},
  };
  return colonnes;
}

// ---- TXiAffUtilisateur ----

void TXiAffUtilisateur::Reconstruire(TXiUtilisateur& AUtilisateurs) {
  FLignes.clear();
  FLignes.reserve(AUtilisateurs.Nombre());
  const uint32_t invite = AUtilisateurs.NumeroInvite();
  uint32_t rang = 0;
  const auto ajouter = [&](uint32_t numero) {
    ++rang;
    if (numero == invite) return;
    if (const TypeUtilisateur* u = AUtilisateurs.Contenu(numero)) FLignes.push_back({u->Ident, rang});
  };
  for (uint32_t numero : AUtilisateurs.IndexLogin->Numeros()) ajouter(numero);
  // Users without a login are not in the login index: listed after, by number.
  if (AUtilisateurs.IndexLogin->Nombre() != AUtilisateurs.Nombre())
    for (uint32_t numero : AUtilisateurs)
      if (AUtilisateurs.IndexLogin->RangDeNumero(numero) == 0) ajouter(numero);
}

const TypeAffUtilisateur* TXiAffUtilisateur::Ligne(int32_t ALigne) const {
  return ALigne >= 1 && ALigne <= static_cast<int32_t>(FLignes.size()) ? &FLignes[static_cast<size_t>(ALigne - 1)]
                                                                       : nullptr;
}

uint32_t TXiAffUtilisateur::UtilisateurDeLigne(TXiUtilisateur& AUtilisateurs, int32_t ALigne) const {
  const TypeAffUtilisateur* ligne = Ligne(ALigne);
  return ligne ? AUtilisateurs.NumeroDIdent(ligne->IdentUtil) : 0;
}

int32_t TXiAffUtilisateur::LigneDUtilisateur(TXiUtilisateur& AUtilisateurs, uint32_t AUtilisateur) const {
  const TypeUtilisateur* u = AUtilisateurs.Contenu(AUtilisateur);
  if (!u) return 0;
  for (size_t r = 0; r < FLignes.size(); ++r)
    if (FLignes[r].IdentUtil == u->Ident) return static_cast<int32_t>(r + 1);
  return 0;
}

// ---- Refusals ----

std::string MessageSurUtilisateur(const TChaineRessource& ATexte, const std::string& ANom) {
  return LireChaine(ATexte) + " '" + ANom + "' !";
}

std::string RefusEditionUtilisateur(TColonneUtilisateur AColonne, const TContexteLigneUtilisateur& AContexte,
                                    const std::string& ANom) {
  const bool super = AContexte.LigneSuperUtilisateur && !AContexte.LigneCreation;
  switch (AColonne) {
    case CU_Login:
      return super ? MessageSurUtilisateur(EcrListeUtilisateurs_RS_RefusLogin, ANom) : std::string();
    case CU_Nom:
      return super ? MessageSurUtilisateur(EcrListeUtilisateurs_RS_RefusNom, ANom) : std::string();
    case CU_Prenom:
      return super ? MessageSurUtilisateur(EcrListeUtilisateurs_RS_RefusPrenom, ANom) : std::string();
    case CU_Civilite:
      return super ? MessageSurUtilisateur(EcrListeUtilisateurs_RS_RefusCivilite, ANom) : std::string();
    case CU_Admin:
      if (super) return LireChaine(EcrListeUtilisateurs_RS_RefusAdminSuperviseur);
      return AContexte.SuperUtilisateurConnecte ? std::string() : LireChaine(EcrListeUtilisateurs_RS_RefusAdminSeulSPR);
    case CU_MotDePasse:
      if (super && !AContexte.SuperUtilisateurConnecte)
        return MessageSurUtilisateur(EcrListeUtilisateurs_RS_RefusMotDePasse, ANom);
      return AContexte.SuperUtilisateurConnecte ? std::string()
                                                : LireChaine(EcrListeUtilisateurs_RS_RefusMotDePasseSeulSPR);
    case CU_Verrou:
      return super ? MessageSurUtilisateur(EcrListeUtilisateurs_RS_RefusVerrou, ANom) : std::string();
    default:
      return {};
  }
}

TRefusTitre RefusRetraitMarqueAdministrateur(bool AMarque, bool AAdministrateurDUnPlanning) {
  if (!AMarque || !AAdministrateurDUnPlanning) return {};
  return {LireChaine(EcrListeUtilisateurs_RS_RefusAdminPlanning),
          LireChaine(EcrListeUtilisateurs_RS_TitreModificationImpossible)};
}

bool CelluleUtilisateurLegere(TColonneUtilisateur AColonne, bool ALigneSuperUtilisateur,
                              bool ASuperUtilisateurConnecte) {
  if (AColonne == CU_LDAP) return true;
  if (ALigneSuperUtilisateur) {
    if (!ASuperUtilisateurConnecte) return true;
    return AColonne == CU_Login || AColonne == CU_Nom || AColonne == CU_Prenom || AColonne == CU_Civilite ||
           AColonne == CU_Admin || AColonne == CU_Verrou;
  }
  return !ASuperUtilisateurConnecte && (AColonne == CU_Admin || AColonne == CU_MotDePasse);
}

std::string TexteMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) {
  return AMotDePasse.EstVide() ? std::string() : std::string(kMasqueMotDePasse);
}

std::string TexteCelluleUtilisateur(TColonneUtilisateur AColonne, const TypeUtilisateur& AUtilisateur) {
  switch (AColonne) {
    case CU_Login:
      return AUtilisateur.LoginUtilisateur.ValeurEnClair();
    case CU_Nom:
      return AUtilisateur.Nom;
    case CU_Prenom:
      return AUtilisateur.Prenom;
    case CU_Civilite:
      return AUtilisateur.Civilite;
    case CU_MotDePasse:
      return TexteMotDePasse(AUtilisateur.MotDePasse);
    case CU_Email:
      return AUtilisateur.Email;
    case CU_TelFixe:
      return AUtilisateur.NumTelephoneFixe;
    case CU_TelPortable:
      return AUtilisateur.NumTelephonePortable;
    case CU_LDAP:
      return AUtilisateur.IdentifiantLDAP;
    default:
      return {};
  }
}

bool ValeurUtilisateurVide(TColonneUtilisateur AColonne, const TypeUtilisateur& AUtilisateur) {
  if (AColonne == CU_MotDePasse) return AUtilisateur.MotDePasse.EstVide();
  if (AColonne == CU_Login) return AUtilisateur.LoginUtilisateur.EstVide();
  return TexteCelluleUtilisateur(AColonne, AUtilisateur).empty();
}

bool ColonneAvecSuiteVide(TColonneUtilisateur AColonne) {
  return AColonne == CU_Login || AColonne == CU_Nom || AColonne == CU_MotDePasse;
}

bool ContinuerApresSaisie(bool ALigneCreation, bool ACelluleVide, bool AAnnulee) {
  return !ALigneCreation && ACelluleVide && !AAnnulee;
}

int32_t LigneSuivanteVide(TXiAffUtilisateur& ATable, TXiUtilisateur& AUtilisateurs, TColonneUtilisateur AColonne,
                          int32_t ADepuis) {
  if (!ColonneAvecSuiteVide(AColonne)) return 0;
  for (int32_t r = ADepuis + 1; r <= static_cast<int32_t>(ATable.Nombre()); ++r) {
    const TypeUtilisateur* u = AUtilisateurs.Contenu(ATable.UtilisateurDeLigne(AUtilisateurs, r));
    if (u && ValeurUtilisateurVide(AColonne, *u)) return r;
  }
  return 0;
}

std::string RefusSuppressionUtilisateur(bool ALigneSuperUtilisateur, bool ASuperUtilisateurConnecte, bool AAffecte) {
  if (ALigneSuperUtilisateur) return LireChaine(EcrListeUtilisateurs_RS_RefusSuppressionSPR);
  if (!ASuperUtilisateurConnecte && AAffecte) return LireChaine(EcrListeUtilisateurs_RS_RefusSuppressionAffecte);
  return {};
}

std::string QuestionSuppressionUtilisateur(const std::string& ALoginClair) {
  return LireChaine(EcrListeUtilisateurs_RS_QuestionSuppression) + " '" + ALoginClair + "'?";
}

std::string EmailSaisi(const std::string& ASaisie) {
  size_t debut = 0, fin = ASaisie.size();
  while (debut < fin && static_cast<unsigned char>(ASaisie[debut]) < '!') ++debut;
  while (fin > debut && static_cast<unsigned char>(ASaisie[fin - 1]) < '!') --fin;
  return ASaisie.substr(debut, fin - debut);
}

}  // namespace korvo
