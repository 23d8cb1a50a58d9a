#include "ServeurGraphique/Ecrans/EcrListeUtilisateurs.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <utility>

#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/EcrImportAsciiUtilisateur.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/EcrImportUtilisateur.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

constexpr TColor kRougeVerrou = 0x0000FF;

// One column of the rules' table; its edit runs the frame's.
class TColonneUtilisateurListe : public TKvInfoColonneSkinnee {
 public:
  TColonneUtilisateurListe(TFicheListeUtilisateurs* AFiche, const TInfoColonneUtilisateur& AInfo, std::string AHint)
      : TKvInfoColonneSkinnee(AInfo.Id, AInfo.Largeur, std::move(AHint)), FFiche(AFiche), FInfo(AInfo) {}
  bool GetEditable() override { return FInfo.Edition != EC_Aucune; }
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
    const TypeUtilisateur* u = FFiche->ContenuDeLigneGrille(ARow);
    if (!u) return;
    const bool legere =
        CelluleUtilisateurLegere(FInfo.Colonne, FFiche->EstLigneSuper(ARow), FFiche->SuperUtilisateurConnecte());
    if (FInfo.Colonne == CU_Admin) {
      AfficherChaine(infos, legere, std::string(), Qt::AlignLeft);
      if (u->AdminPotentiel) DessinerCocheCellule(FFiche->Liste()->Grille(), ARect, true);
      return;
    }
    if (FInfo.Colonne == CU_Verrou) {
      // The lock: a red mark while the user may not change the password.
      AfficherChaineEnCouleur(infos, legere, kRougeVerrou, true, u->MDPModifiable ? std::string() : std::string("X"),
                              Qt::AlignHCenter);
      return;
    }
    AfficherChaine(infos, legere, TexteCelluleUtilisateur(FInfo.Colonne, *u), Qt::AlignLeft);
  }
  void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) override {
    AfficherTitre(ARect, LireChaine(*FInfo.Titre));
  }
  void DessinerCelluleCreation(int32_t, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override {
    // The pending login and name show in their cells.
    const TCreationUtilisateurEnAttente& attente = FFiche->EnAttente();
    std::string texte;
    if (FInfo.Colonne == CU_Login) texte = attente.Login.ValeurEnClair();
    if (FInfo.Colonne == CU_Nom) texte = attente.Nom;
    if (texte.empty()) return;
    TypeInfosCellule infos;
    InitialiserParametresCellule(infos, 0, ARow, ARect, AState);
    AfficherChaine(infos, false, texte, Qt::AlignLeft);
  }
  void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override {
    FFiche->EditerCellule(FInfo.Colonne, ARow, AToucheFinale, AContinuerEdition);
  }

 private:
  TFicheListeUtilisateurs* FFiche;
  const TInfoColonneUtilisateur& FInfo;
};

}  // namespace

TFicheListeUtilisateurs::TFicheListeUtilisateurs(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FicheListeUtilisateurs"));
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(5, 5, 5, 5);
  FListe = new TKvSkinListe(this);
  FListe->SetLibelleCreationCourt(LireChaine(EcrListeUtilisateurs_RS_CreationLong));
  FListe->SetLibelleCreationLong(LireChaine(EcrListeUtilisateurs_RS_CreationLong));
  for (const TInfoColonneUtilisateur& c : ColonnesUtilisateurs()) {
    std::string hint;
    if (c.Colonne == CU_Admin) hint = LireChaine(EcrListeUtilisateurs_RS_HintAdmin);
    if (c.Colonne == CU_Verrou) hint = LireChaine(EcrListeUtilisateurs_RS_HintVerrou);
    FListe->AjouterColonne(new TColonneUtilisateurListe(this, c, hint));
  }
  TVeskOptions options;
  options.Inclure(TVeskOption::AvecCreation);
  options.Inclure(TVeskOption::AvecSuppression);
  options.Inclure(TVeskOption::AvecModification);
  FListe->SetVeskOptions(options);
  FListe->SetFixedRows(2);
  FListe->SurAccederAuPremier = [](TKvSkinListe*, const TListCoord&) { return true; };
  FListe->SurAvancer = [](TKvSkinListe*, const TListCoord&) { return true; };
  FListe->SurAccederInfoFantome = [this](TKvSkinListe*, int32_t, int32_t ARow) {
    const uint32_t u = UtilisateurDeLigneGrille(ARow);
    TXiUtilisateur* utilisateurs = Utilisateurs();
    return u && utilisateurs ? utilisateurs->NomAffichage(u) : std::string();
  };
  FListe->SurRequeteCreation = [](TKvSkinListe*, const TListCoord&) { return true; };
  FListe->SurRequeteSuppression = [this](TKvSkinListe*, const TListCoord& c) {
    return UtilisateurDeLigneGrille(c.Y) != 0;
  };
  FListe->SurSuppression = [this](TKvSkinListe*) {
    if (FListe->GetNombreLignesSelectionnees() == 1)
      SupprimerLigne(static_cast<int32_t>(FListe->GetLigneSelectionnee(1)) + FListe->FixedRows() - 1);
  };
  FListe->SurContinuerEdition = [this](TVeskStringList*, const TListCoord& c, TypeToucheDeValidation t, TListCoord& o) {
    Continuer(c, t, o);
  };
  fiche->addWidget(FListe, 1);

  auto* boutons = new QHBoxLayout;
  FBoutonLDAP = new TKvbsSkinButton(this);
  FBoutonLDAP->SetCaption(Q(LireChaine(EcrListeUtilisateurs_RS_ImportLDAP)));
  FBoutonLDAP->setFixedSize(110, 25);
  FBoutonLDAP->OnClick = [this](QWidget*) {
    AfficherImportLDAPUtilisateurs(this, FDossierBase);
    Actualiser();
  };
  FBoutonTexte = new TKvbsSkinButton(this);
  FBoutonTexte->SetCaption(Q(LireChaine(EcrListeUtilisateurs_RS_ImportTexte)));
  FBoutonTexte->setFixedSize(110, 25);
  FBoutonTexte->OnClick = [this](QWidget*) {
    AfficherImportAsciiUtilisateurs(this, FDossierBase);
    Actualiser();
  };
  boutons->addWidget(FBoutonLDAP);
  boutons->addWidget(FBoutonTexte);
  boutons->addStretch(1);
  fiche->addLayout(boutons);
  Actualiser();
}

TFicheListeUtilisateurs::~TFicheListeUtilisateurs() = default;

TXiUtilisateur* TFicheListeUtilisateurs::Utilisateurs() const { return GetXiUtilisateur(); }

void TFicheListeUtilisateurs::SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) {
  FUtilisateur = AUtilisateur;
  TXiUtilisateur* utilisateurs = Utilisateurs();
  FSuper = FUtilisateur && utilisateurs && utilisateurs->EstSuperUtilisateur(FUtilisateur->GetNumeroUtilisateur());
  Actualiser();
}

void TFicheListeUtilisateurs::Actualiser() {
  if (TXiUtilisateur* utilisateurs = Utilisateurs())
    FTable.Reconstruire(*utilisateurs);
  else
    FTable.Vider();
  FListe->DefinirNombreLignesDonnees(static_cast<int32_t>(FTable.Nombre()), 0, 0);
  FListe->Grille()->viewport()->update();
}

uint32_t TFicheListeUtilisateurs::UtilisateurDeLigneGrille(int32_t ARow) {
  TXiUtilisateur* utilisateurs = Utilisateurs();
  return utilisateurs ? FTable.UtilisateurDeLigne(*utilisateurs, ARow - FListe->FixedRows() + 1) : 0;
}

int32_t TFicheListeUtilisateurs::LigneGrille(uint32_t AUtilisateur) {
  TXiUtilisateur* utilisateurs = Utilisateurs();
  const int32_t ligne = utilisateurs ? FTable.LigneDUtilisateur(*utilisateurs, AUtilisateur) : 0;
  return ligne == 0 ? -1 : ligne + FListe->FixedRows() - 1;
}

const TypeUtilisateur* TFicheListeUtilisateurs::ContenuDeLigneGrille(int32_t ARow) {
  TXiUtilisateur* utilisateurs = Utilisateurs();
  const uint32_t u = UtilisateurDeLigneGrille(ARow);
  return u && utilisateurs ? utilisateurs->Contenu(u) : nullptr;
}

bool TFicheListeUtilisateurs::LigneSuper(uint32_t AUtilisateur) const {
  TXiUtilisateur* utilisateurs = Utilisateurs();
  return AUtilisateur && utilisateurs && utilisateurs->EstSuperUtilisateur(AUtilisateur);
}

void TFicheListeUtilisateurs::Refuser(const std::string& AMessage, const std::string& ATitre) {
  AfficherMessageSimple(true, AMessage, ATitre, GenreMessageInformation, BoutonFermer);
}

bool TFicheListeUtilisateurs::Saisir(TColonneUtilisateur AColonne, int32_t ARow, QString& ATexte,
                                     TypeToucheDeValidation& AToucheFinale) {
  const TInfoColonneUtilisateur& info = ColonnesUtilisateurs()[AColonne];
  const int col = FListe->GetRangAfficheColParNum(FListe->GetNumColParNom(info.Id)) - 1;
  if (info.Edition == EC_MotDePasse)
    return SaisirMotDePasseDansCellule(FListe->Grille(), col, ARow, ATexte, AToucheFinale, nullptr, false, info.Limite);
  return SaisirTexteDansCellule(FListe->Grille(), col, ARow, nullptr, ATexte, AToucheFinale, nullptr, false, true,
                                info.Limite);
}

bool TFicheListeUtilisateurs::EditerCreation(TColonneUtilisateur AColonne, int32_t ARow,
                                             TypeToucheDeValidation& AToucheFinale) {
  TXiUtilisateur* utilisateurs = Utilisateurs();
  if (!utilisateurs) return false;
  QString texte;
  if (AColonne == CU_Login) {
    if (!Saisir(AColonne, ARow, texte, AToucheFinale)) return false;
    const TypeLoginChiffre login = TypeLoginChiffre::De(texte.trimmed().toStdString());
    if (login.EstVide()) return false;
    if (utilisateurs->NumeroDeLogin(login) != 0) {
      Refuser(LireChaine(EcrListeUtilisateurs_RS_LoginExistant));
      return false;
    }
    FEnAttente.Login = login;
    return true;
  }
  if (AColonne == CU_Nom) {
    if (!Saisir(AColonne, ARow, texte, AToucheFinale)) {
      FEnAttente.Nom.clear();
      return false;
    }
    FEnAttente.Nom = texte.trimmed().toStdString();
    return true;
  }
  if (AColonne != CU_Prenom) return false;
  if (!Saisir(AColonne, ARow, texte, AToucheFinale)) return false;
  // The first name creates the user from the pending values; the pending name goes either way.
  const std::string nom = std::exchange(FEnAttente.Nom, {});
  uint32_t cree = 0;
  try {
    if (TRef<IServiceUtilisateur> service = GetServiceUtilisateur())
      service->Creer("", nom, texte.trimmed().toStdString(), FEnAttente.Login, GU_Standard, cree);
  } catch (const std::exception&) {
    cree = 0;
  }
  if (cree == 0) {
    Refuser(LireChaine(EcrListeUtilisateurs_RS_UtilisateurExistant));
  } else {
    ModifierAdminPotentielUtilisateur(cree, false);
    FEnAttente.Login = {};
  }
  Actualiser();
  return false;
}

void TFicheListeUtilisateurs::EditerCellule(TColonneUtilisateur AColonne, int32_t ARow,
                                            TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) {
  AContinuerEdition = false;
  if (ARow == FListe->FixedRows() - 1) {
    AContinuerEdition = EditerCreation(AColonne, ARow, AToucheFinale);
    return;
  }
  TXiUtilisateur* utilisateurs = Utilisateurs();
  const uint32_t numero = UtilisateurDeLigneGrille(ARow);
  const TypeUtilisateur* lu = numero && utilisateurs ? utilisateurs->Contenu(numero) : nullptr;
  if (!lu) return;
  const TypeUtilisateur u = *lu;
  TContexteLigneUtilisateur contexte;
  contexte.SuperUtilisateurConnecte = FSuper;
  contexte.LigneSuperUtilisateur = LigneSuper(numero);
  const std::string refus = RefusEditionUtilisateur(AColonne, contexte, u.Nom);
  if (!refus.empty()) {
    Refuser(refus);
    return;
  }
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  switch (AColonne) {
    case CU_Admin: {
      const TRefusTitre r = RefusRetraitMarqueAdministrateur(
          u.AdminPotentiel, affectations && affectations->EstAdministrateurDUnPlanning(numero));
      if (!r.Message.empty())
        Refuser(r.Message, r.Titre);
      else
        ModifierAdminPotentielUtilisateur(numero, !u.AdminPotentiel);
      Actualiser();
      return;
    }
    case CU_Verrou:
      ModifierMDPModifiableUtilisateur(numero, !u.MDPModifiable);
      Actualiser();
      return;
    default:
      break;
  }
  // Passwords are kept as verifiers: the entry starts empty and sets a new one.
  QString texte = AColonne == CU_MotDePasse ? QString() : Q(TexteCelluleUtilisateur(AColonne, u));
  const bool vide = ValeurUtilisateurVide(AColonne, u);
  const bool valide = Saisir(AColonne, ARow, texte, AToucheFinale);
  if (!valide) return;
  const std::string saisie = AColonne == CU_MotDePasse ? texte.toStdString() : texte.trimmed().toStdString();
  switch (AColonne) {
    case CU_Login: {
      const TypeLoginChiffre login = TypeLoginChiffre::De(saisie);
      const uint32_t existant = utilisateurs->NumeroDeLogin(login);
      if (existant != 0 && existant != numero) {
        Refuser(LireChaine(EcrListeUtilisateurs_RS_LoginExistant));
        return;
      }
      ModifierLoginUtilisateur(numero, login);
      break;
    }
    case CU_Nom:
      if (!ModifierNomUtilisateur(numero, saisie)) Refuser(LireChaine(EcrListeUtilisateurs_RS_UtilisateurExistant));
      break;
    case CU_Prenom:
      if (!ModifierPrenomUtilisateur(numero, saisie)) Refuser(LireChaine(EcrListeUtilisateurs_RS_UtilisateurExistant));
      break;
    case CU_Civilite:
      ModifierCiviliteUtilisateur(numero, saisie);
      break;
    case CU_MotDePasse: {
      TypeMotDePasseChiffre mdp;
      mdp.Affecter(saisie);
      ModifierMotDePasseUtilisateur(numero, mdp, true);
      break;
    }
    case CU_Email:
      try {
        if (TRef<IServiceUtilisateur> service = GetServiceUtilisateur())
          service->ModifierEmail(numero, EmailSaisi(texte.toStdString()));
      } catch (const std::exception&) {
        // The grid keeps the stored value until the next refresh.
      }
      break;
    case CU_TelFixe:
      ModifierTelephoneFixeUtilisateur(numero, saisie);
      break;
    case CU_TelPortable:
      ModifierTelephonePortableUtilisateur(numero, saisie);
      break;
    default:
      break;
  }
  Actualiser();
  FDernierEdite = numero;
  FDerniereColonne = AColonne;
  AContinuerEdition = ContinuerApresSaisie(false, vide, false);
}

void TFicheListeUtilisateurs::Continuer(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                                        TListCoord& AOffset) {
  const bool creation = ACellule.Y == FListe->FixedRows() - 1;
  if (creation || !ColonneAvecSuiteVide(FDerniereColonne)) {
    AOffset = DecalageEditionParDefaut(AToucheFinale, creation);
    return;
  }
  // Down the same column to the next user with that value empty, counted from the edited user's row (a login
  // entered moves it); past the last row when none, which ends the entry.
  TXiUtilisateur* utilisateurs = Utilisateurs();
  const int32_t depuis = utilisateurs ? FTable.LigneDUtilisateur(*utilisateurs, FDernierEdite) : 0;
  const int32_t suivante = utilisateurs ? LigneSuivanteVide(FTable, *utilisateurs, FDerniereColonne, depuis) : 0;
  const int32_t ligne = suivante == 0 ? FListe->RowCount() : suivante + FListe->FixedRows() - 1;
  AOffset = {0, ligne - ACellule.Y};
}

bool TFicheListeUtilisateurs::SupprimerLigne(int32_t ARow) {
  TXiUtilisateur* utilisateurs = Utilisateurs();
  const uint32_t numero = UtilisateurDeLigneGrille(ARow);
  const TypeUtilisateur* u = numero && utilisateurs ? utilisateurs->Contenu(numero) : nullptr;
  if (!u) return false;
  TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
  const std::string refus = RefusSuppressionUtilisateur(LigneSuper(numero), FSuper,
                                                        affectations && affectations->UtilisateurEstAffecte(numero));
  if (!refus.empty()) {
    Refuser(refus);
    return false;
  }
  if (AfficherConfirmation(QuestionSuppressionUtilisateur(u->LoginUtilisateur.ValeurEnClair()), {}) != mrYes)
    return false;
  const bool envoye = SupprimerUtilisateur(numero);
  FListe->ViderSelection();
  Actualiser();
  return envoye;
}

TypeClasseFrame ClasseFicheListeUtilisateurs() {
  static const TypeClasseFrame classe = [] {
    TypeClasseFrame c = ClasseFrameDe<TFicheListeUtilisateurs>("TFicheListeUtilisateurs");
    RecenserClasseFrame(c);
    return c;
  }();
  return classe;
}

}  // namespace korvo
