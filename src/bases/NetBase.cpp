#include "bases/NetBase.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "bases/Bases.h"

#include <filesystem>
#include <optional>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/ConvertisseursBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "bases/moteur/AccesFichierBase.h"
#include "bases/moteur/BaseContexteCommandes.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace fs = std::filesystem;

const std::array<std::string_view, 10>& ExtensionsFichiersBase() {
  static const std::array<std::string_view, 10> extensions = {".sem", ".bak",  ".tmp", ".zip",  ".sav",
                                                              ".ivb", ".arch", ".cfg", ".sauv", ".~zek"};
  return extensions;
}

TNetBase::TNetBase(TypeVersion versionProgramme, std::string extension, int32_t rang)
    : FVersionProgramme(std::move(versionProgramme)),
      FRang(rang),
      FEvenements(korvo::CreerRef<TObjInvocateurMultiplePtrMethode<void(TNetBase*, TypeEvenementNetBase)>>()),
      FListeFormatterClass(std::make_unique<TListeNetFormatterClassZK>()),
      FFichier(std::make_unique<TFichierNetBase>(this, std::move(extension))) {
  InitialiserBases();
}

TNetBase::~TNetBase() {
  try {
    Signaler(evt_DestructionBase);
    if (FPersonnalisation) FPersonnalisation->DepublierBase(this);
    SetVerificateur(nullptr);
  } catch (...) {
  }
  if (auto* contexte = dynamic_cast<TContexteSerialisationNetBase*>(FContexte.get())) contexte->Detacher();
  FFichier->Fermer();
  LibererNetDonnees();
  // Last: whatever the destruction read is forgotten with the base.
  OublierBaseDesCommandes(this);
}

void TNetBase::RemplacerFichier(std::unique_ptr<TFichierNetBase> fichier) {
  for (const auto& d : FNetDonnees) {
    FFichier->RetirerNetDonnee(d.get());
    fichier->AjouterNetDonnee(d.get());
  }
  FFichier->Fermer();
  FFichier = std::move(fichier);
}

void TNetBase::LibererNetDonnees() {
  while (!FNetDonnees.empty()) {
    FFichier->RetirerNetDonnee(FNetDonnees.back().get());
    FNetDonnees.pop_back();
  }
}

TCustomNetDonnee* TNetBase::AjouterNetDonnee(std::unique_ptr<TCustomNetDonnee> donnee) {
  TCustomNetDonnee* brut = donnee.get();
  for (const auto& d : FNetDonnees)
    if (d.get() == brut) return brut;
  FNetDonnees.push_back(std::move(donnee));
  FFichier->AjouterNetDonnee(brut);
  return brut;
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(std::string_view nom) {
  std::string traduit = FFormatterCourant ? FFormatterCourant->TraduireNomDonnee(nom, FVersionLue) : std::string(nom);
  for (const auto& d : FNetDonnees)
    if (d->GetNom() == traduit) return d.get();
  return nullptr;
}

std::string TNetBase::GetIdentifiantBase() const {
  return EstDansEtat(ENB_SauvegardeComparaison) ? std::string() : FIdentifiantBase;
}

std::string TNetBase::GetNomFichier() const { return fs::path(GetChemin()).filename().string(); }

void TNetBase::EntrerEtat(TypeEtatNetBase etat) {
  ++FCompteursEtats[etat];
  FEtat |= EtatBit(etat);
}

void TNetBase::SortirEtatCompletement(TypeEtatNetBase etat) {
  FCompteursEtats[etat] = 0;
  FEtat &= ~EtatBit(etat);
}

void TNetBase::SortirEtat(TypeEtatNetBase etat) {
  if (FCompteursEtats[etat] > 0 && --FCompteursEtats[etat] == 0) FEtat &= ~EtatBit(etat);
}

void TNetBase::SetEstDiffusionActive(bool valeur) {
  const bool avant = FEstDiffusionActive;
  FEstDiffusionActive = valeur;
  if (valeur && !avant) TraiterPersistanceEnAttente();
}

void TNetBase::SetEstEnService(bool valeur) {
  const bool avant = FEstEnService;
  FEstEnService = valeur;
  if (valeur && !avant) Signaler(evt_ChargementBaseChange);
}

int32_t TNetBase::ControlerVersionFichier(int32_t classeTrouvee, TRef<IResultat>& erreurs, const TypeVersion& version,
                                          TypeClasseNetFormatter classe) {
  if (classeTrouvee != kVersionLue || !classe) return kLectureSansAvis;
  if (TypeVersion::Comparer(TypeVersion::Create(version, 3), TypeVersion::Create(FVersionProgramme, 3)) > 0) {
    AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase),
                      LireChaine(NetBase_RS_LectureUlterieureImpossible));
    return kLectureRefusee;
  }
  return kLectureSansAvis;
}

TRef<IResultat> TNetBase::LireFichier(const std::string& chemin, TypeModeOuvertureFichier mode) {
  plateforme::VerifierThreadPrincipal();
  Fermer();
  FFichier->DefinirChemin(chemin, true);
  FModeOuverture = mode;
  TRef<IResultat> erreurs;
  TypeVersion version;
  int32_t code = 0;
  TypeClasseNetFormatter classe = nullptr;
  // An older file that a conversion plug-in takes is read from its converted image.
  std::optional<std::vector<uint8_t>> converti = TConvertisseursBase::Convertir(FFichier->GetChemin());
  int32_t trouve = kFichierNonReconnu;
  if (converti) {
    classe = FListeFormatterClass->ClassePourOctets(converti->data(), converti->size(), FFichier->GetChemin());
    trouve = classe ? kVersionLue : kFichierNonReconnu;
  } else {
    trouve = FListeFormatterClass->LireVersionFichier(FFichier->GetChemin(), version, code, classe);
  }
  int32_t controle = ControlerVersionFichier(trouve, erreurs, version, classe);
  if (controle == kLectureRefusee) throw EExceptionNet(erreurs);
  if (controle == kLectureSansAvis && trouve != kVersionLue) {
    // A folder, a refused right and a failed read each say so, with the path.
    std::string texte;
    if (trouve == kFichierAbsent)
      texte = LireChaine(NetBase_RS_FichierNexistePas);
    else if (trouve == kFichierNonReconnu)
      texte = LireChaine(NetBase_RS_FichierInvalide);
    else
      texte = TexteAccesFichierBase({trouve == kFichierDossier       ? TAccesFichierBase::Dossier
                                     : trouve == kAccesFichierRefuse ? TAccesFichierBase::AccesRefuse
                                                                     : TAccesFichierBase::Illisible},
                                    FFichier->GetChemin());
    AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase), texte);
    if (trouve == kFichierAbsent) throw EExceptionFichierManquant(erreurs);
    if (trouve == kFichierNonReconnu) throw EExceptionNet(erreurs);
    throw EExceptionLectureFichier(erreurs);
  }
  if (TRef<IResultat> erreur = FFichier->Ouvrir(mode)) {
    // The lock handler names the cause (read-only file, file in use, no right to write): it raises it, or, when
    // silent, answers it.
    if (FVerrouillage)
      if (TRef<IResultat> cause = FVerrouillage->Verifier(FFichier->GetChemin(), mode)) erreur = cause;
    if (Supports<IResultat>(erreur)) AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase), erreur.get());
    throw EExceptionLectureFichier(erreurs);
  }
  if (mode == GOF_LectureEcriture || mode == GOF_LectureEcritureExclusive) EntrerEtat(ENB_FichierVerrouille);
  TRef<IResultat> lecture = LireFichierOuvert(converti ? &*converti : nullptr);
  Signaler(evt_NomBaseChange);
  return lecture;
}

TRef<IResultat> TNetBase::LireFichierPourInspection(const std::string& chemin) {
  FFichier->DemanderInspection();
  return LireFichier(chemin, GOF_LectureSeule);
}

TRef<IResultat> TNetBase::LireFichierOuvert(const std::vector<uint8_t>* image) {
  TRef<IResultat> erreurs = Lire(image);
  EntrerEtat(ENB_Chargee);
  return erreurs;
}

TRef<IResultat> TNetBase::LireBaseDepuisOctets(const std::vector<uint8_t>& octets) {
  plateforme::VerifierThreadPrincipal();
  EntrerEtat(ENB_LectureDepuisFlux);
  const TGardeSortie sortie([this] { SortirEtat(ENB_LectureDepuisFlux); });
  TRef<IResultat> erreurs = Lire(&octets);
  if (FPersonnalisation) FPersonnalisation->PublierBaseSiPrincipale(this);
  ReconstruireSquelette();
  return erreurs;
}

TRef<IResultat> TNetBase::Lire(const std::vector<uint8_t>* octets) {
  try {
    TRef<IResultat> erreurs = LireCorps(octets);
    if (erreurs && erreurs->EstErreur()) SignalerEchec("Lecture", erreurs.get());
    return erreurs;
  } catch (const std::exception& e) {
    SignalerEchec("Lecture", ResultatDeLException(e).get());
    throw;
  }
}

TRef<IResultat> TNetBase::LireCorps(const std::vector<uint8_t>* octets) {
  TRef<IResultat> erreurs;
  *FDictionnaire = TDictionnaireConvertisseurs();
  TRef<IObjetLectureNetBase> objetLecture = FPersonnalisation ? FPersonnalisation->CreerObjetLecture(this) : nullptr;
  if (objetLecture) objetLecture->AvantLecture(this);
  Signaler(evt_AvantLectureDonnees);
  // The commands replayed by the reading are already in the file: they leave the base unmodified, so that a base
  // reopened after a crash may be served again without a full write.
  auto lire = [&] {
    FLectureFichier = true;
    try {
      if (octets)
        FFichier->LireOctets(*octets, nullptr, erreurs);
      else
        FFichier->Lire(nullptr, erreurs);
    } catch (...) {
      FLectureFichier = false;
      throw;
    }
    FLectureFichier = false;
  };
  try {
    FFichier->SetSansCommandes(false);
    lire();
  } catch (const EExceptionLectureCommandesSurConversion&) {
    // Commands of an older program are not replayed on a converted base: read again without them.
    Reinitialiser();
    erreurs = nullptr;
    FFichier->SetSansCommandes(true);
    try {
      lire();
    } catch (...) {
      FFichier->SetSansCommandes(false);
      throw;
    }
    FFichier->SetSansCommandes(false);
    SetModifiee(true);
  }
  Signaler(evt_FinLectureDonnees);
  if (TRef<IResultat> conversions = FDictionnaire->TraiterPostLecture())
    AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase), conversions.get());
  ApresLecture(erreurs);
  ApresLectureAttachements(erreurs);
  if (objetLecture) objetLecture->ApresLecture(this, erreurs);
  Signaler(evt_FinLectureBase);
  if (FVerificateur)
    if (TRef<IResultat> constats = FVerificateur->VerifierApresLecture())
      AjouterBlocErreurs(erreurs, LireChaine(NetBase_RS_ErreurLectureBase), constats.get());
  return erreurs;
}

void TNetBase::DonnerDictionnaire(TNetXi* adaptateur) { adaptateur->SetDictionnaire(FDictionnaire.get()); }

TNetXi* TNetBase::GetNetTableParNum(int32_t numero) const {
  for (const auto& d : FNetDonnees)
    if (auto* table = dynamic_cast<TNetXi*>(d.get()); table && numero-- == 0) return table;
  return nullptr;
}

void TNetBase::ArticleModifie(TNetXi*, uint8_t, uint32_t) {
  if (!EstDansEtat(ENB_LectureDepuisFlux) && !FLectureFichier && !FEstModifiee) SetModifiee(true);
}

TRef<IResultat> TNetBase::Creer(const std::string& chemin, TypeModeOuvertureFichier mode) {
  plateforme::VerifierThreadPrincipal();
  RefuserSiHorsService();
  Fermer();
  FFichier->DefinirChemin(chemin, true);
  FModeOuverture = mode;
  FVersionLue = TypeVersion();
  if (FIdentifiantBase.empty()) FIdentifiantBase = TGUID::Nouveau().EnChaine();
  // A new file is created with the whole base in it: that is the first full write, and the bytes go to the disk
  // once. An existing file is held, then replaced by the full write.
  const bool nouveau = !FFichier->Existe();
  if (nouveau) Signaler(evt_AvantEcritureBase);
  bool ecrite = false;
  TRef<IResultat> erreurs;
  if (TRef<IResultat> erreur = FFichier->Creer(mode, ecrite, erreurs)) {
    if (nouveau) Signaler(evt_EchecEcritureBase);
    throw EExceptionEcritureFichier(erreur);
  }
  EntrerEtat(ENB_FichierVerrouille);
  if (ecrite)
    TerminerEcriture(erreurs);
  else
    erreurs = Ecrire();
  Signaler(evt_NomBaseChange);
  return erreurs;
}

TRef<IResultat> TNetBase::Ecrire() {
  plateforme::VerifierThreadPrincipal();
  RefuserSiHorsService();
  Signaler(evt_AvantEcritureBase);
  try {
    TRef<IResultat> erreurs = FFichier->Ecrire();
    TerminerEcriture(erreurs);
    return erreurs;
  } catch (const std::exception& e) {
    Signaler(evt_EchecEcritureBase);
    SignalerEchec("Ecriture", ResultatDeLException(e).get());
    throw;
  }
}

void TNetBase::TerminerEcriture(const TRef<IResultat>& erreurs) {
  FVersionLue = TypeVersion();
  SetModifiee(false);
  Signaler(evt_ReussiteEcritureBase);
  if (erreurs && erreurs->EstErreur()) SignalerEchec("Ecriture", erreurs.get());
  ReconstruireSquelette();
}

void TNetBase::ReconstruireSquelette() {
  if (!FGestionSquelette) return;
  try {
    FGestionSquelette->ReconstruireSquelette();
  } catch (const std::exception& e) {
    SignalerEchec("Squelette", ResultatDeLException(e).get());
  }
}

std::vector<uint8_t> TNetBase::ImageServie() {
  TFichierReseau* ouvert = FFichier ? FFichier->GetFichierOuvert() : nullptr;
  if (!ouvert) {
    TRef<IResultat> erreurs;
    return EcrireDansOctets(erreurs);
  }
  std::vector<uint8_t> image = ouvert->LireTout();
  const int64_t valide = FFichier->TailleValide();
  if (valide >= 0 && valide < static_cast<int64_t>(image.size())) image.resize(static_cast<size_t>(valide));
  return image;
}

std::vector<uint8_t> TNetBase::EcrireDansOctets(TRef<IResultat>& erreurs) { return FFichier->ConstruireImage(erreurs); }

TRef<IResultat> TNetBase::EcrireCopie(const std::string& chemin) {
  RefuserSiHorsService();
  std::error_code ec;
  fs::path cible = fs::weakly_canonical(fs::path(chemin), ec);
  fs::path propre = fs::weakly_canonical(fs::path(GetChemin()), ec);
  if (!GetChemin().empty() && cible == propre) return CreerErreur(Format(NetBase_RS_CopieSurOriginal, {chemin}));
  TRef<IResultat> erreurs;
  // Written into the temporary file piece by piece as it is serialised, never whole in memory.
  TMemoryStream tampon;
  EcrireFichierDurableParMorceaux(
      chemin, [&](const TEcrivainMorceaux& ecrire) { EcrireImageParMorceaux(*FFichier, tampon, ecrire, erreurs); });
  return erreurs;
}

void TNetBase::EcrireCommandes(const std::vector<TypeCommandeSerialisee>& commandes) {
  plateforme::VerifierThreadPrincipal();
  RefuserSiHorsService();
  FFichier->EcrireCommandes(commandes);
}

void TNetBase::EnregistrerCommande(TCommandeModification* commande, bool) {
  plateforme::VerifierThreadPrincipal();
  TypeCommandeSerialisee serialisee = FCommandes.SerialiserCommande(commande);
  if (serialisee.Actions & ACS_EcritureDansFichier) FFichier->EcrireCommandes({serialisee});
}

void TNetBase::FermerBase(bool parametresUtilisateurs) {
  if (FPersonnalisation) FPersonnalisation->FermetureBase(this, parametresUtilisateurs);
  Fermer();
  if (FPersonnalisation) FPersonnalisation->DepublierBase(this);
  Reinitialiser();
  SortirEtatCompletement(ENB_Chargee);
  Signaler(evt_ChargementBaseChange);
}

void TNetBase::Fermer() {
  if (FFichier->EstOuvert()) Signaler(evt_AvantFermetureBase);
  FFichier->Fermer();
  while (EstDansEtat(ENB_FichierVerrouille)) SortirEtat(ENB_FichierVerrouille);
}

// ---- Companion files ----

namespace {
std::vector<std::pair<std::string, std::string>> CouplesFichiers(const std::string& source, const std::string& cible,
                                                                 std::span<const std::string_view> extensions) {
  std::vector<std::pair<std::string, std::string>> couples{{source, cible}};
  for (std::string_view ext : extensions)
    couples.emplace_back(fs::path(source).replace_extension(ext).string(),
                         fs::path(cible).replace_extension(ext).string());
  return couples;
}
}  // namespace

bool TNetBase::CopierFichiersBase(const std::string& source, const std::string& cible,
                                  std::span<const std::string_view> extensions) {
  bool reussi = true;
  std::error_code ec;
  for (const auto& [s, c] : CouplesFichiers(source, cible, extensions))
    if (fs::exists(s, ec)) reussi = CopierFichier(s, c, true) && reussi;
  return reussi;
}

void TNetBase::DeplacerFichiersBase(const std::string& source, const std::string& cible,
                                    std::span<const std::string_view> extensions) {
  std::error_code ec;
  for (const auto& [s, c] : CouplesFichiers(source, cible, extensions)) {
    if (!fs::exists(s, ec)) continue;
    fs::rename(s, c, ec);
    if (ec) LeverErreurNet<EExceptionEcritureFichier>(Format(NetBase_RS_ErreurRenommage, {s, c}));
  }
}

void TNetBase::SupprimerFichiersBase(const std::string& chemin) {
  std::error_code ec;
  for (const auto& [s, c] : CouplesFichiers(chemin, chemin, ExtensionsFichiersBase())) fs::remove(s, ec);
}

}  // namespace korvo
