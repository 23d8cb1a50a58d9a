#include "CommunProduits/CommunProduitsEcrans/FicheGestionProfilsMessagerie.h"

#include <memory>
#include <utility>

#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

constexpr int kLargeurListe = 240;
constexpr int kHauteur = 330;
constexpr int kMarge = 8;

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

void Informer(const std::string& AMessage) {
  AfficherMessageSimple(true, AMessage, LireChaine(FicheGestionProfilsMessagerie_RS_Titre), GenreMessageInformation,
                        BoutonFermer);
}

// The values the form edits: what the frame shows and reads back. The sender fields are not edited here.
bool MemesValeursServeur(const TypeParametresSmtp& a, const TypeParametresSmtp& b) {
  if (a.NomServeur != b.NomServeur || a.PortTcpServeur != b.PortTcpServeur ||
      a.AvecAuthentification != b.AvecAuthentification ||
      a.Identifiant.ValeurEnClair() != b.Identifiant.ValeurEnClair() || a.TLSImplicite != b.TLSImplicite ||
      a.IgnorerStartTls != b.IgnorerStartTls || a.TimeOut != b.TimeOut)
    return false;
  if (a.MotDePasse.EstVide() || b.MotDePasse.EstVide()) return a.MotDePasse.EstVide() == b.MotDePasse.EstVide();
  try {
    return a.MotDePasse.MemeValeurQue(b.MotDePasse);
  } catch (const Exception& e) {
    // A password that cannot be opened counts as changed.
    IgnorerException(e, "mot de passe de profil illisible");
    return false;
  }
}

}  // namespace

// ---- TAffichageProfilMessagerie ----

TAffichageProfilMessagerie::TAffichageProfilMessagerie() {
  IndexNom = TIndex::Creer(this,
                           TComparaisonXi<TypeAffProfilMessagerie>::De(
                               [](const TypeAffProfilMessagerie& a, const TypeAffProfilMessagerie& b) {
                                 return static_cast<int32_t>(ComparerOrdinalUtf16(a.Profil.Nom, b.Profil.Nom));
                               }),
                           true);
}

uint32_t TAffichageProfilMessagerie::ArticleDeRang(int32_t ARang) const {
  if (ARang < 1 || ARang > static_cast<int32_t>(Nombre())) return 0;
  return IndexNom->NumeroDeRang(ARang);
}

int32_t TAffichageProfilMessagerie::RangDArticle(uint32_t AArticle) const {
  return ArticleExiste(AArticle) ? IndexNom->RangDeNumero(AArticle) : 0;
}

uint32_t TAffichageProfilMessagerie::ArticleDeNom(const std::string& ANom) const {
  TypeAffProfilMessagerie cle;
  cle.Profil.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

// ---- TInfoColProfilMessagerie ----

TInfoColProfilMessagerie::TInfoColProfilMessagerie(TFicheGestionProfilsMessagerie* AFiche)
    : TKvInfoColonneSkinnee("Nom", kLargeurListe - 30, ""), FFiche(AFiche) {}

void TInfoColProfilMessagerie::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {
  TypeInfosCellule infos;
  InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
  const TypeAffProfilMessagerie* ligne = FFiche->LigneCourante();
  AfficherChaine(infos, false, ligne ? ligne->Profil.Nom : std::string(), Qt::AlignLeft);
}

void TInfoColProfilMessagerie::DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListVeskDrawState) {
  AfficherTitre(ARect, LireChaine(FicheGestionProfilsMessagerie_RS_Nom));
}

void TInfoColProfilMessagerie::DessinerCelluleCreation(int32_t, int32_t, QRect&, TListVeskDrawState) {
  // The grid draws the creation line's text itself.
}

void TInfoColProfilMessagerie::AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                         bool& AContinuerEdition) {
  FFiche->EditerNom(ARow, AToucheFinale, AContinuerEdition);
}

// ---- TFicheGestionProfilsMessagerie ----

TFicheGestionProfilsMessagerie::TFicheGestionProfilsMessagerie(QWidget* AOwner, TKvbsSkinData* ASkinData)
    : TKvSkinBoiteDeDialogue(
          AOwner, {TKvBDBouton::KvBCancel, TKvBDBouton::KvBOK}, Q(FicheGestionProfilsMessagerie_RS_Titre),
          [](QWidget* AOwner) { return TKvCustomFrame::Creer<TKvFrame>(AOwner); }, ASkinData) {
  QWidget* contenu = Cadre();
  FListe = new TKvSkinListe(contenu);
  FListe->setGeometry(kMarge, kMarge, kLargeurListe, kHauteur);
  FListe->SetLibelleCreationLong(LireChaine(FicheGestionProfilsMessagerie_RS_NouveauProfil));
  FListe->SetLibelleCreationCourt(LireChaine(FicheGestionProfilsMessagerie_RS_NouveauProfil));
  FListe->AjouterColonne(new TInfoColProfilMessagerie(this));
  FListe->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    FRangCourant = RangDeLigneGrille(c.Y);
    FCourant = FTable.ArticleDeRang(FRangCourant);
    return FCourant != 0;
  };
  FListe->SurAvancer = [this](TKvSkinListe*, const TListCoord&) {
    FCourant = FTable.ArticleDeRang(++FRangCourant);
    return FCourant != 0;
  };
  FListe->SurSelection = [this](TKvSkinListe*) {
    if (FDansSelection) return;
    SelectionnerRang(static_cast<int32_t>(FListe->GetLigneSelectionnee(1)));
  };
  FListe->SurRequeteCreation = [this](TKvSkinListe*, const TListCoord&) {
    if (FModifiable) EnregistrerProfilSelectionne();
    return FModifiable;
  };
  FListe->SurRequeteSuppression = [this](TKvSkinListe*, const TListCoord&) { return FModifiable; };
  FListe->SurRequeteModification = [this](TKvSkinListe*, const TListCoord&) { return FModifiable; };
  FListe->SurSuppression = [this](TKvSkinListe*) {
    // The selected rows, from the last so that the ranks before stay.
    std::vector<int32_t> rangs;
    for (int32_t i = 1; i <= FListe->GetNombreLignesSelectionnees(); ++i)
      rangs.push_back(static_cast<int32_t>(FListe->GetLigneSelectionnee(i)));
    for (auto it = rangs.rbegin(); it != rangs.rend(); ++it) SupprimerRang(*it);
  };

  FPanneau = new QWidget(contenu);
  FPanneau->setGeometry(2 * kMarge + kLargeurListe, kMarge, 470, kHauteur);
  FFond = new QLabel(Q(FicheGestionProfilsMessagerie_RS_SelectionnerProfil), FPanneau);
  FFond->setAlignment(Qt::AlignCenter);
  FFond->setGeometry(0, 0, FPanneau->width(), FPanneau->height());
  FFrame = TKvCustomFrame::Creer<TFrameParametresMessagerie>(FPanneau);
  FFrame->move(0, 0);
  FFrame->hide();
  contenu->resize(FPanneau->x() + FPanneau->width() + kMarge, kHauteur + 2 * kMarge);
  AjusterTaille();
  SetModifiable(true);
}

TFicheGestionProfilsMessagerie::~TFicheGestionProfilsMessagerie() = default;

void TFicheGestionProfilsMessagerie::Remplir(const TArrayProfilMessagerie& AProfils) {
  FSelectionne = 0;
  FSupprimes.clear();
  while (FTable.Nombre() != 0) FTable.Supprimer(FTable.ArticleDeRang(1));
  for (const TypeProfilMessagerie& p : AProfils) {
    TypeAffProfilMessagerie ligne;
    ligne.Profil = p;
    ligne.Statut = SMP_NonModifie;
    // Two profiles of one name from the service: the second is not shown (the index refuses it).
    if (FTable.Creer(ligne) == 0) IgnorerException(Exception(p.Nom), "profil de messagerie en double");
  }
  AfficherSelection();
  ActualiserListe();
}

void TFicheGestionProfilsMessagerie::SetModifiable(bool AModifiable) {
  FModifiable = AModifiable;
  TVeskOptions options;
  if (AModifiable) {
    options.Inclure(TVeskOption::AvecCreation);
    options.Inclure(TVeskOption::AvecSuppression);
    options.Inclure(TVeskOption::AvecModification);
  }
  FListe->SetVeskOptions(options);
  FListe->SetFixedRows(AModifiable ? 2 : 1);
  FPanneau->setEnabled(AModifiable);
  ActualiserListe();
}

const TypeAffProfilMessagerie& TFicheGestionProfilsMessagerie::Ligne(int32_t ARang) const {
  const uint32_t article = FTable.ArticleDeRang(ARang);
  if (article == 0) throw EExceptionArticleInexistant(&FTable, static_cast<uint32_t>(ARang));
  return *FTable.Contenu(article);
}

const TypeAffProfilMessagerie* TFicheGestionProfilsMessagerie::LigneCourante() const {
  return FCourant != 0 && FTable.ArticleExiste(FCourant) ? FTable.Contenu(FCourant) : nullptr;
}

int32_t TFicheGestionProfilsMessagerie::LigneGrilleDeRang(int32_t ARang) const {
  return ARang + FListe->FixedRows() - 1;
}

int32_t TFicheGestionProfilsMessagerie::RangDeLigneGrille(int32_t ARow) const { return ARow - FListe->FixedRows() + 1; }

void TFicheGestionProfilsMessagerie::EnregistrerProfilSelectionne() {
  // The frame's own state, not its visibility: "Valider" stores it once the dialog is already closed.
  if (FSelectionne == 0 || !FTable.ArticleExiste(FSelectionne) || FFrame->isHidden()) return;
  TypeAffProfilMessagerie ligne = *FTable.Contenu(FSelectionne);
  TypeParametresSmtp lus = ligne.Profil.Parametres;
  try {
    FFrame->Lire(lus);
  } catch (const EConvertError& e) {
    // A port that is not a number keeps the row's settings.
    IgnorerException(e, "port de profil de messagerie illisible");
    return;
  }
  if (MemesValeursServeur(lus, ligne.Profil.Parametres)) return;
  ligne.Profil.Parametres = std::move(lus);
  if (ligne.Statut != SMP_Cree) ligne.Statut = SMP_Modifie;
  FTable.Modifier(FSelectionne, ligne);
}

void TFicheGestionProfilsMessagerie::SelectionnerRang(int32_t ARang) {
  EnregistrerProfilSelectionne();
  FSelectionne = FTable.ArticleDeRang(ARang);
  AfficherSelection();
}

void TFicheGestionProfilsMessagerie::AfficherSelection() {
  const bool avec = FSelectionne != 0 && FTable.ArticleExiste(FSelectionne);
  if (avec) FFrame->Afficher(FTable.Contenu(FSelectionne)->Profil.Parametres);
  FFrame->setVisible(avec);
  FFond->setVisible(!avec);
  FDansSelection = true;
  FListe->ViderSelection();
  if (avec) FListe->AjouterLigneSelectionnee(static_cast<uint32_t>(FTable.RangDArticle(FSelectionne)));
  FDansSelection = false;
  FListe->update();
  FListe->Grille()->viewport()->update();
}

bool TFicheGestionProfilsMessagerie::AppliquerNom(int32_t ARang, const std::string& ANom) {
  if (!FModifiable || ANom.empty()) return false;
  const uint32_t existant = FTable.ArticleDeNom(ANom);
  const uint32_t article = ARang == 0 ? 0 : FTable.ArticleDeRang(ARang);
  if (ARang != 0 && article == 0) return false;
  if (existant != 0 && existant != article) {
    Informer(LireChaine(FicheGestionProfilsMessagerie_RS_NomExistant));
    return false;
  }
  if (existant != 0) return false;  // the same name again
  if (ARang == 0) {
    EnregistrerProfilSelectionne();
    TypeAffProfilMessagerie ligne;
    ligne.Profil.Nom = ANom;
    // The default settings, with empty account name and password.
    ligne.Profil.Parametres = TypeParametresSmtp();
    ligne.Statut = SMP_Cree;
    const uint32_t cree = FTable.Creer(ligne);
    if (cree == 0) return false;
    FSelectionne = cree;
  } else {
    TypeAffProfilMessagerie ligne = *FTable.Contenu(article);
    ligne.Profil.Nom = ANom;
    if (ligne.Statut != SMP_Cree) ligne.Statut = SMP_Modifie;
    if (!FTable.Modifier(article, ligne)) return false;
  }
  ActualiserListe();
  AfficherSelection();
  return true;
}

bool TFicheGestionProfilsMessagerie::SupprimerRang(int32_t ARang) {
  if (!FModifiable) return false;
  const uint32_t article = FTable.ArticleDeRang(ARang);
  if (article == 0) return false;
  const TypeAffProfilMessagerie& ligne = *FTable.Contenu(article);
  if (ligne.Statut != SMP_Cree) FSupprimes.push_back(ligne.Profil.Identifiant);
  FTable.Supprimer(article);
  FSelectionne = 0;
  ActualiserListe();
  AfficherSelection();
  return true;
}

void TFicheGestionProfilsMessagerie::EditerNom(int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                               bool& AContinuerEdition) {
  AContinuerEdition = false;
  if (!FModifiable) return;
  const bool creation = ARow == FListe->FixedRows() - 1;
  const int32_t rang = creation ? 0 : RangDeLigneGrille(ARow);
  QString texte;
  if (!creation) {
    const uint32_t article = FTable.ArticleDeRang(rang);
    if (article == 0) return;
    texte = QString::fromStdString(FTable.Contenu(article)->Profil.Nom);
  }
  if (!SaisirTexteDansCellule(FListe->Grille(), 0, ARow, nullptr, texte, AToucheFinale, nullptr, false, true,
                              kLongueurMaxNomProfil))
    return;
  AppliquerNom(rang, texte.trimmed().toStdString());
}

void TFicheGestionProfilsMessagerie::ActualiserListe() {
  FListe->DefinirNombreLignesDonnees(static_cast<int32_t>(FTable.Nombre()), 0, 0);
  FListe->Grille()->viewport()->update();
}

int32_t TFicheGestionProfilsMessagerie::Appliquer(IServiceProfilsMessagerie& AService) {
  EnregistrerProfilSelectionne();
  int32_t echecs = 0;
  std::string texte;
  const auto echec = [&](const std::exception& e) {
    ++echecs;
    texte += "\r\n";
    texte += e.what();
  };
  for (const std::string& identifiant : FSupprimes) {
    try {
      AService.SupprimerProfil(identifiant);
    } catch (const std::exception& e) {
      echec(e);
      break;
    }
  }
  for (int32_t rang = 1; rang <= NombreProfils(); ++rang) {
    const TypeAffProfilMessagerie& ligne = Ligne(rang);
    try {
      // The password crosses the link in its transport form; the service seals it again.
      if (ligne.Statut == SMP_Cree)
        AService.AjouterProfil(ProfilPourTransport(ligne.Profil));
      else if (ligne.Statut == SMP_Modifie)
        AService.ModifierProfil(ligne.Profil.Identifiant, ProfilPourTransport(ligne.Profil));
    } catch (const std::exception& e) {
      echec(e);
    }
  }
  if (echecs > 0) Informer(Format(FicheGestionProfilsMessagerie_RS_Echecs, {echecs}) + texte);
  return echecs;
}

bool GererProfilsMessagerie(bool AModifiable) {
  const TRef<IServiceProfilsMessagerie> service = ServiceProfilsMessagerie();
  if (!service) return false;
  TArrayProfilMessagerie profils;
  try {
    profils = ProfilsRecus(service->RecupererListe());
  } catch (const std::exception& e) {
    Informer(e.what());
    return false;
  }
  TKvbsSkinData* skin = nullptr;
  if (const TRef<IGestionSkin> gestion = GetGestionSkin()) skin = gestion->GetSkinDataPrincipale();
  auto fiche = std::make_unique<TFicheGestionProfilsMessagerie>(nullptr, skin);
  fiche->Remplir(profils);
  fiche->SetModifiable(AModifiable);
  if (fiche->ShowModal() != mrOk) return false;
  if (AModifiable) fiche->Appliquer(*service);
  return true;
}

}  // namespace korvo
