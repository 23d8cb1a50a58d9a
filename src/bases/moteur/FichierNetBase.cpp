#include "bases/moteur/FichierNetBase.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "bases/moteur/AccesFichierBase.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/I_BaseFichier.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "bases/moteur/NetDonnee.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace fs = std::filesystem;

TFichierNetBase::TFichierNetBase(IBaseFichier* base, std::string extension)
    : FBase(base), FExtension(std::move(extension)) {}

TFichierNetBase::~TFichierNetBase() = default;

void TFichierNetBase::DefinirExtension(std::string_view extension) {
  AvantAcces();
  FExtension = std::string(extension);
  if (!FChemin.empty()) FChemin = fs::path(FChemin).replace_extension(FExtension).string();
}

void TFichierNetBase::DefinirChemin(std::string_view chemin, bool prendreExtension) {
  AvantAcces();  // another file: what the writer holds goes to this one first
  fs::path p{std::string(chemin)};
  if (prendreExtension && p.has_extension()) FExtension = p.extension().string();
  FChemin = p.replace_extension(FExtension).string();
  // Another file: nothing is known of its content until it is read or written.
  FInspection = std::exchange(FInspectionDemandee, false);
  FPositionDommage = -1;
  FTailleValide = FDebutCommandes = FFinCommandes = -1;
  FTransactions = FFormatCourant = true;
}

void TFichierNetBase::NoterContenu(int64_t debutCommandes, int64_t finCommandes, bool transactions,
                                   bool formatCourant) {
  FDebutCommandes = debutCommandes;
  FFinCommandes = finCommandes;
  FTransactions = transactions;
  FFormatCourant = formatCourant;
}

void TFichierNetBase::RefuserEnInspection() {
  if (FInspection) LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_LectureInspection, {FChemin}));
}

bool TFichierNetBase::Existe() {
  std::error_code ec;
  return !FChemin.empty() && fs::exists(FChemin, ec);
}

bool TFichierNetBase::Supprimer() {
  std::error_code ec;
  if (!Existe()) return true;
  Fermer();
  return fs::remove(FChemin, ec);
}

TFichierReseau* TFichierNetBase::GetFichierOuvert() {
  AvantAcces();
  return FFichier.get();
}

void TFichierNetBase::RefuserSiInterdite() {
  if (!FEcritureInterdite.empty()) LeverErreurNet<EExceptionEcritureFichier>(FEcritureInterdite);
}

TRef<IResultat> TFichierNetBase::CopierVers(const std::string& cible, bool copieSurDisque) {
  AvantAcces();
  bool reussi = false;
  if (copieSurDisque && Existe())
    reussi = CopierFichier(FChemin, cible, true);
  else if (!copieSurDisque && FFichier)
    reussi = FFichier->CopierVers(cible);
  if (reussi) return nullptr;
  return CreerErreur(Format(FichierNetBase_RS_CopieImpossible, {FChemin, cible}));
}

TRef<IResultat> TFichierNetBase::Creer(TypeModeOuvertureFichier mode) {
  bool ecrite = false;
  TRef<IResultat> erreurs;
  return Creer(mode, ecrite, erreurs);
}

TRef<IResultat> TFichierNetBase::Creer(TypeModeOuvertureFichier mode, bool& ecrite, TRef<IResultat>& erreurs) {
  Fermer();
  ecrite = false;
  try {
    if (Existe()) {
      // Held and kept as it is until the first full write replaces it.
      FFichier = TFichierReseau::Creer(FChemin, mode);
    } else {
      // Never an empty or partial file under the base's name, even for an instant.
      TMemoryStream image;
      ConstruireImage(image, erreurs);
      FFichier = TFichierReseau::CreerAvecContenu(FChemin, mode, image.Memory(), static_cast<size_t>(image.GetSize()));
      const int64_t taille = image.GetSize();
      NoterContenu(taille, taille, true, true);
      FCommandesNonForcees = false;
      ecrite = true;
    }
    FTailleValide = -1;
    return nullptr;
  } catch (const Exception& e) {
    TRef<IResultat> erreur = CreerErreur(Format(FichierNetBase_RS_CreationImpossible, {FChemin}));
    erreur->AjouterResultat(ResultatDeLException(e).get());
    return erreur;
  }
}

TRef<IResultat> TFichierNetBase::Ouvrir(TypeModeOuvertureFichier mode) {
  AvantAcces();
  if (FFichier) return nullptr;
  // Only a missing file is "missing": a path that cannot be looked at is refused by the opening, with its cause.
  if (ExaminerFichierBase(FChemin).Acces == TAccesFichierBase::Absent)
    return CreerErreur(Format(FichierNetBase_RS_FichierInexistant, {FChemin}));
  try {
    // What is known of the content stays: a reopening for a retry appends where the last whole transaction ends.
    FFichier = TFichierReseau::Ouvrir(FChemin, mode);
    return nullptr;
  } catch (const Exception& e) {
    TRef<IResultat> erreur = CreerErreur(Format(FichierNetBase_RS_OuvertureImpossible, {FChemin}));
    erreur->AjouterResultat(ResultatDeLException(e).get());
    return erreur;
  }
}

void TFichierNetBase::Fermer() {
  AvantAcces();
  FFichier.reset();
}

void TFichierNetBase::ForcerEcriture() {
  AvantAcces();
  FCommandesNonForcees = false;
  if (FFichier) FFichier->ForcerEcriture();
}

int64_t TFichierNetBase::Taille() {
  AvantAcces();
  if (FFichier) return FFichier->Taille();
  std::error_code ec;
  auto taille = fs::file_size(FChemin, ec);
  return ec ? 0 : static_cast<int64_t>(taille);
}

void TFichierNetBase::AssurerOuverture(bool reouvrir) {
  AvantAcces();
  if (FFichier) return;
  if (!reouvrir) LeverErreurNet<EExceptionEcritureFichier>(LireChaine(FichierNetBase_RS_FichierOuvertInvalide));
  if (TRef<IResultat> erreur = Ouvrir(FBase->GetModeOuverture())) {
    TRef<IResultat> contexte = CreerErreur(LireChaine(FichierNetBase_RS_ReouvertureImpossible));
    contexte->AjouterResultat(erreur.get());
    throw EExceptionEcritureFichier(contexte);
  }
}

void TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee* donnee) {
  if (std::find(FNetDonnees.begin(), FNetDonnees.end(), donnee) == FNetDonnees.end()) FNetDonnees.push_back(donnee);
}

void TFichierNetBase::RetirerNetDonnee(TCustomNetDonnee* donnee) {
  FNetDonnees.erase(std::remove(FNetDonnees.begin(), FNetDonnees.end(), donnee), FNetDonnees.end());
}

std::vector<uint8_t> TFichierNetBase::EnregistrementDe(const std::vector<TypeCommandeSerialisee>& commandes) {
  // The record's header first, then the sections, then its checksum (ScellerTransaction).
  size_t taille = static_cast<size_t>(kTailleEnteteTransaction + kTailleFinTransaction);
  bool une = false;
  for (const TypeCommandeSerialisee& c : commandes)
    if (c.Actions & ACS_EcritureDansFichier) {
      taille += c.Flux.size();
      une = true;
    }
  std::vector<uint8_t> enregistrement;
  if (!une) return enregistrement;
  enregistrement.reserve(taille);
  enregistrement.resize(static_cast<size_t>(kTailleEnteteTransaction));
  for (const TypeCommandeSerialisee& c : commandes)
    if (c.Actions & ACS_EcritureDansFichier) enregistrement.insert(enregistrement.end(), c.Flux.begin(), c.Flux.end());
  return enregistrement;
}

void TFichierNetBase::EcrireCommandes(const std::vector<TypeCommandeSerialisee>& commandes) {
  AvantAcces();
  FCommandesNonForcees = true;
  if (!FFichier)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_ErreurEcritureCommandes, {FChemin}));
  RefuserEnInspection();
  RefuserSiInterdite();
  std::vector<uint8_t> enregistrement = EnregistrementDe(commandes);
  if (enregistrement.empty()) return;
  try {
    if (!FFormatCourant) {
      // A file of an older format (read only) takes no record: the base, its new commands applied, is written
      // in full in the current format. A block that could not be written fails the commands' write.
      if (TRef<IResultat> erreurs = Ecrire(); erreurs && erreurs->EstErreur()) throw EExceptionEcritureFichier(erreurs);
      FCommandesNonForcees = false;
      return;
    }
    if (!FTransactions) ConvertirPourTransactions();
    const int64_t position = FFinCommandes >= 0 ? FFinCommandes : FFichier->Taille();
    ScellerTransaction(enregistrement, position);
    try {
      FFichier->Ajouter(enregistrement.data(), enregistrement.size(), position);
    } catch (...) {
      // The file was cut back there, or bytes may follow that the next append cuts away.
      FTailleValide = position;
      throw;
    }
    FFinCommandes = position + static_cast<int64_t>(enregistrement.size());
    FTailleValide = -1;
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionEcritureFichier(ResultatDeLException(e));
  }
  FCommandesNonForcees = false;
}

int64_t TFichierNetBase::ReserverTransaction(const std::vector<TypeCommandeSerialisee>& commandes,
                                             std::vector<uint8_t>& enregistrement) {
  enregistrement = EnregistrementDe(commandes);
  if (enregistrement.empty()) return -1;
  if (!FFichier)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_ErreurEcritureCommandes, {FChemin}));
  RefuserEnInspection();
  RefuserSiInterdite();
  if (!FFormatCourant)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_ErreurEcritureCommandes, {FChemin}));
  try {
    if (!FTransactions || FFinCommandes < 0) {
      // Reads or rewrites the file: the records handed over before are written first.
      AvantAcces();
      if (!FTransactions) ConvertirPourTransactions();
      if (FFinCommandes < 0) FFinCommandes = FFichier->Taille();
    }
    const int64_t position = FFinCommandes;
    ScellerTransaction(enregistrement, position);
    // Counted as written: the writer appends the records in the order they were reserved, and a batch that fails
    // forbids every later write (InterdireEcriture).
    FFinCommandes = position + static_cast<int64_t>(enregistrement.size());
    FTailleValide = -1;
    return position;  // the writer flushes its own batches
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionEcritureFichier(ResultatDeLException(e));
  }
}

void TFichierNetBase::AjouterTransactions(const uint8_t* octets, size_t taille, int64_t position) {
  if (!FFichier)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_ErreurEcritureCommandes, {FChemin}));
  FFichier->Ajouter(octets, taille, position);
}

void TFichierNetBase::AbandonnerTransactions(int64_t position) {
  try {
    if (!FFichier) throw Exception(FChemin);
    if (FFichier->Taille() > position) FFichier->Tronquer(position);
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(FichierNetBase_RS_AbandonImpossible, {FChemin, std::to_string(position), std::string(e.what())}));
  }
}

void TFichierNetBase::ReouvrirPourEcrivain() {
  // The object stays in place (the main thread may look at whether the file is open meanwhile).
  if (!FFichier)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_ErreurEcritureCommandes, {FChemin}));
  try {
    FFichier->Reouvrir();
  } catch (const Exception& e) {
    TRef<IResultat> contexte = CreerErreur(LireChaine(FichierNetBase_RS_ReouvertureImpossible));
    contexte->AjouterResultat(ResultatDeLException(e).get());
    throw EExceptionEcritureFichier(contexte);
  }
}

void TFichierNetBase::ConvertirPourTransactions() {
  std::vector<uint8_t> contenu = FFichier->LireTout();
  const int64_t fin = FFinCommandes >= 0 ? std::min<int64_t>(FFinCommandes, static_cast<int64_t>(contenu.size()))
                                         : static_cast<int64_t>(contenu.size());
  const auto enteteFichier = static_cast<int64_t>(kTailleEnteteNetFichier);
  const TypeEnteteNetFichier entete = contenu.size() >= kTailleEnteteNetFichier
                                          ? TypeEnteteNetFichier::Decoder(contenu.data())
                                          : TypeEnteteNetFichier{};
  const auto enteteBase =
      static_cast<int64_t>(TypeEnteteNetBase::TailleStockee(entete.VersionFichier, entete.SousVersionFichier));
  if (FDebutCommandes < enteteFichier + enteteBase || FDebutCommandes > fin)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FichierNetBase_RS_ErreurEcritureCommandes, {FChemin}));
  // The headers of the current sub-version (the base header of sub-versions 0 and 1 is shorter), the same sections.
  TypeEnteteNetFichier nouvelle = entete;
  nouvelle.VersionFichier = 1;
  nouvelle.SousVersionFichier = kSousVersionFichierCourante;
  std::vector<uint8_t> converti;
  converti.reserve(contenu.size() + kTailleEnteteNetBase +
                   static_cast<size_t>(kTailleEnteteTransaction + kTailleFinTransaction));
  const auto octetsEntete = nouvelle.Encoder();
  converti.insert(converti.end(), octetsEntete.begin(), octetsEntete.end());
  const auto octetsBase =
      TypeEnteteNetBase::Decoder(contenu.data() + enteteFichier, static_cast<size_t>(enteteBase)).Encoder();
  converti.insert(converti.end(), octetsBase.begin(), octetsBase.end());
  converti.insert(converti.end(), contenu.begin() + enteteFichier + enteteBase, contenu.begin() + FDebutCommandes);
  const auto debutCommandes = static_cast<int64_t>(converti.size());
  if (fin > FDebutCommandes) {
    std::vector<uint8_t> enregistrement = EncoderTransaction(debutCommandes, contenu.data() + FDebutCommandes,
                                                             static_cast<size_t>(fin - FDebutCommandes));
    converti.insert(converti.end(), enregistrement.begin(), enregistrement.end());
  }
  try {
    FFichier->Remplacer(converti.data(), converti.size());
  } catch (...) {
    // A failure after the rename (the folder's flush) leaves the converted file in place.
    if (FFichier->LireTout() == converti)
      NoterContenu(debutCommandes, static_cast<int64_t>(converti.size()), true, true);
    throw;
  }
  NoterContenu(debutCommandes, static_cast<int64_t>(converti.size()), true, true);
  FTailleValide = -1;
}

void TFichierNetBase::SignalerFinIncomplete(int64_t position, int64_t taille) {
  const std::string texte = Format(FichierNetBase_RS_CommandeIncompleteIgnoree,
                                   {FChemin, std::to_string(taille - position), std::to_string(position)});
  try {
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
      journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteWarning), texte, FChemin, 1);
      return;
    }
  } catch (...) {
  }
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, texte);
}

void TFichierNetBase::Lire(std::vector<std::string>* nomsLus, TRef<IResultat>& erreurs) {
  AssurerOuverture(true);  // the writer drained there
  TMemoryStream flux;
  FFichier->LireDans(flux);
  LireFlux(flux, nomsLus, erreurs);
}

void TFichierNetBase::LireOctets(const std::vector<uint8_t>& octets, std::vector<std::string>* nomsLus,
                                 TRef<IResultat>& erreurs) {
  TMemoryStream flux;
  flux.SetSize(static_cast<int64_t>(octets.size()));
  if (!octets.empty()) std::copy(octets.begin(), octets.end(), flux.Memory());
  flux.SetPosition(0);
  LireFlux(flux, nomsLus, erreurs);
  // Bytes that are not the open file's (a received stream, a converted image of an older file): an append to the
  // file writes the base in full instead of a record behind content it does not know.
  NoterContenu(-1, -1, false, false);
}

void TFichierNetBase::LireFlux(TMemoryStream& flux, std::vector<std::string>* nomsLus, TRef<IResultat>& erreurs) {
  const std::string contexte = Format(FichierNetBase_RS_ErreurLecture, {FChemin});
  TypeClasseNetFormatter classe =
      FBase->ListeFormatterClass().ClassePourOctets(flux.Memory(), static_cast<size_t>(flux.GetSize()), FChemin);
  if (!classe) LeverErreurNet<EExceptionFormatFichierInconnu>(LireChaine(FichierNetBase_RS_FormatInconnu));
  FBase->SetGenreFormatFichier(classe->CodeFormat());
  flux.SetPosition(0);
  std::unique_ptr<TNetFormatter> formateur = classe->Creer(&flux, this);
  formateur->SetContexteSerialisation(FBase->ContexteDuFichier());
  const bool courant = !(FBase->EstDansEtat(ENB_LectureDepuisFlux) && !FBase->EstDansEtat(ENB_CreationPermise));
  if (courant) FBase->SetFormatterCourant(formateur.get());
  const TGardeSortie remise([this] { FBase->SetFormatterCourant(nullptr); });
  auto* net = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
  FTailleValide = -1;
  FPositionDommage = -1;
  try {
    formateur->LireEnteteFichier();
    while (formateur->DonneeSuivante()) {
      TRef<IResultat> erreur;
      TCustomNetDonnee* donnee = net->LireDonnee(erreur);
      if (donnee && nomsLus) nomsLus->push_back(donnee->GetNom());
      if (erreur) AjouterErreurSous(erreurs, contexte, erreur.get());
      if (TRef<IResultat> signalees = donnee ? donnee->ExtraireErreurs() : nullptr)
        AjouterErreurSous(erreurs, contexte, signalees.get());
    }
    const int64_t debutCommandes = flux.GetPosition();
    FTailleImage = debutCommandes;
    bool premiere = true;
    while (!FSansCommandes && formateur->CommandeSuivante()) {
      if (premiere) {
        premiere = false;
        TypeVersion lue = TypeVersion::Create(FBase->GetVersion(), 3);
        TypeVersion programme = TypeVersion::Create(FBase->GetVersionProgramme(), 3);
        if (TypeVersion::Comparer(lue, programme) < 0)
          LeverErreurNet<EExceptionLectureCommandesSurConversion>(contexte);
      }
      std::unique_ptr<TCommandeModification> commande = net->LireCommande();
      if (TRef<IResultat> erreur = commande->GetDonnee()->AppliquerCommande(commande.get()))
        AjouterErreurSous(erreurs, Format(FichierNetBase_RS_ErreurLectureFichier, {FChemin}), erreur.get());
    }
    if (net && !FSansCommandes && net->PositionDommage() >= 0) {
      // Something whole follows what cannot be read: never taken for a torn tail, never cut away.
      TRef<IResultat> dommage = CreerErreur(
          Format(NetDatabaseFormatter_RS_BaseEndommagee, {FChemin, std::to_string(net->PositionDommage())}));
      if (!FInspection) throw EExceptionLectureStream(dommage);
      FPositionDommage = net->PositionDommage();
      dommage->AjouterResultat(CreerErreur(LireChaine(FichierNetBase_RS_LectureArreteeAuDommage)).get());
      AjouterErreurSous(erreurs, contexte, dommage.get());
    } else if (net && !FSansCommandes && net->PositionFinIncomplete() >= 0) {
      FTailleValide = net->PositionFinIncomplete();
      SignalerFinIncomplete(FTailleValide, flux.GetSize());
    }
    // A base of an older version takes no transaction: its first commit rewrites it whole in the current version.
    const bool formatCourant = classe == FBase->ListeFormatterClass().ClasseParDefaut() &&
                               TypeVersion::Comparer(TypeVersion::Create(FBase->GetVersion(), 3),
                                                     TypeVersion::Create(FBase->GetVersionProgramme(), 3)) >= 0;
    if (net && !FSansCommandes)
      NoterContenu(debutCommandes, net->FinCommandesValides(), net->AvecTransactions(), formatCourant);
    else
      NoterContenu(debutCommandes, flux.GetSize(), net && net->AvecTransactions(), formatCourant);
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionAbandonLecture& e) {
    AjouterErreurSous(erreurs, contexte, ResultatDeLException(e).get());
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionFormatFichierInconnu& e) {
    AjouterErreurSous(erreurs, contexte, ResultatDeLException(e).get());
    throw EExceptionFormatFichierInconnu(erreurs);
  } catch (const std::exception& e) {
    AjouterErreurSous(erreurs, contexte, ResultatDeLException(e).get());
    throw EExceptionLectureFichier(erreurs);
  }
}

std::vector<uint8_t> TFichierNetBase::ConstruireImage(TRef<IResultat>& erreurs) {
  TMemoryStream image;
  ConstruireImage(image, erreurs);
  return image.Bytes();
}

namespace {

// The image of the file's base serialised into `image` (from its start); `apresPartie` runs after the header and
// after each data item (it may hand the bytes on and empty the stream through `remise`, which also hands them on
// between two records of a table).
void SerialiserImage(TFichierNetBase& fichier, TMemoryStream& image, TRef<IResultat>& erreurs, TRemiseMorceaux* remise,
                     const std::function<void()>& apresPartie) {
  IBaseFichier* base = fichier.GetBase();
  const std::string contexte = Format(FichierNetBase_RS_ErreurEcriture, {fichier.GetChemin()});
  TypeClasseNetFormatter classe = base->ListeFormatterClass().ClasseParDefaut();
  if (!classe || !classe->EstEcrivable()) {
    AjouterErreurSous(erreurs, contexte, LireChaine(FichierNetBase_RS_AucuneClasseEcriture));
    throw EExceptionEcritureFichier(erreurs);
  }
  std::unique_ptr<TNetFormatter> formateur = classe->Creer(&image, &fichier);
  formateur->SetContexteSerialisation(base->ContexteDuFichier());
  formateur->SetRemise(remise);
  auto* net = static_cast<TNetDatabaseFormatter*>(formateur.get());
  try {
    net->EcrireEnteteFichier();
    if (apresPartie) apresPartie();
    for (TCustomNetDonnee* donnee : fichier.NetDonnees()) {
      TRef<IResultat> erreur = net->EcrireDonnee(donnee);
      TRef<IResultat> signalees = donnee->ExtraireErreurs();
      if (apresPartie) apresPartie();
      if (!erreur && !signalees) continue;
      TRef<IResultat> bloc = CreerErreur(Format(FichierNetBase_RS_ErreurEcritureDonnee, {donnee->GetNom()}));
      bloc->AjouterResultat(erreur.get());
      bloc->AjouterResultat(signalees.get());
      AjouterErreurSous(erreurs, contexte, bloc.get());
    }
  } catch (const std::exception& e) {
    AjouterErreurSous(erreurs, contexte, ResultatDeLException(e).get());
    throw EExceptionEcritureFichier(erreurs);
  }
}

std::atomic<size_t> gTailleMorceaux{size_t{1} << 20};
std::atomic<size_t> gTailleMorceauxDansTable{size_t{1} << 20};

// The pieces of `tampon` handed to `ecrire`.
class TRemiseEcrivain final : public TRemiseMorceaux {
 public:
  TRemiseEcrivain(TMemoryStream& tampon, const TEcrivainMorceaux& ecrire) : FTampon(tampon), FEcrire(ecrire) {}
  void Remettre() override {
    const int64_t taille = FTampon.GetSize();
    if (taille == 0) return;
    FEcrire(std::as_const(FTampon).Memory(), static_cast<size_t>(taille));
    Decalage += taille;
    FTampon.Clear();
  }
  void Corriger(int64_t position, const uint8_t* octets, size_t taille) override {
    FEcrire.Corriger(position, octets, taille);
  }

 private:
  TMemoryStream& FTampon;
  const TEcrivainMorceaux& FEcrire;
};

}  // namespace

void TFichierNetBase::ConstruireImage(TMemoryStream& image, TRef<IResultat>& erreurs) {
  if (FTailleImage > 0 && image.GetSize() == 0) {
    // The capacity stays after Clear: a base of about the same size is written without growing its image.
    image.RedimensionnerSansZeros(FTailleImage + FTailleImage / 8);
  }
  image.Clear();
  SerialiserImage(*this, image, erreurs, nullptr, {});
  FTailleImage = image.GetSize();
}

void EcrireImageParMorceaux(TFichierNetBase& fichier, TMemoryStream& tampon, const TEcrivainMorceaux& ecrire,
                            TRef<IResultat>& erreurs) {
  tampon.Clear();
  TRemiseEcrivain remise(tampon, ecrire);
  const auto enOctets = [](size_t taille) { return static_cast<int64_t>(std::min<size_t>(taille, INT64_MAX)); };
  remise.Seuil = enOctets(TailleMorceauxDansTable());
  const int64_t seuil = enOctets(TailleMorceauxEcriture());
  SerialiserImage(fichier, tampon, erreurs, &remise, [&] {
    if (tampon.GetSize() >= seuil) remise.Remettre();
  });
  remise.Remettre();
}

size_t TailleMorceauxEcriture() { return gTailleMorceaux.load(std::memory_order_relaxed); }

void DefinirTailleMorceauxEcriture(size_t taille) {
  gTailleMorceaux.store(std::max<size_t>(taille, 1), std::memory_order_relaxed);
}

size_t TailleMorceauxDansTable() { return gTailleMorceauxDansTable.load(std::memory_order_relaxed); }

void DefinirTailleMorceauxDansTable(size_t taille) {
  gTailleMorceauxDansTable.store(std::max<size_t>(taille, 1), std::memory_order_relaxed);
}

TRef<IResultat> TFichierNetBase::Ecrire() {
  AssurerOuverture(true);  // the writer drained there
  RefuserEnInspection();
  RefuserSiInterdite();
  TRef<IResultat> erreurs;
  TMemoryStream image;
  ConstruireImage(image, erreurs);
  const int64_t taille = image.GetSize();
  try {
    FFichier->Remplacer(image.Memory(), static_cast<size_t>(taille));
  } catch (...) {
    // A failure after the rename (the folder's flush) leaves the new file in place, held by this object.
    const std::vector<uint8_t> lu = FFichier->LireTout();
    if (static_cast<int64_t>(lu.size()) == taille && std::equal(lu.begin(), lu.end(), image.Memory())) {
      NoterContenu(taille, taille, true, true);
      FTailleValide = -1;
    }
    throw;
  }
  NoterContenu(taille, taille, true, true);
  FTailleValide = -1;
  FCommandesNonForcees = false;
  return erreurs;
}

TRef<IResultat> TFichierNetBase::LireParametres(TNetFormatter* formateur, int32_t taille) {
  FParametres.resize(static_cast<size_t>(taille));
  if (taille > 0 && formateur->LireBuffer(FParametres.data(), taille) != taille)
    return CreerErreur(LireChaine(CustomFormateur_RS_ErreurLectureFlux));
  return nullptr;
}

TRef<IResultat> TFichierNetBase::EcrireParametres(TNetFormatter* formateur) {
  if (!FParametres.empty()) formateur->EcrireBuffer(FParametres.data(), static_cast<int32_t>(FParametres.size()));
  return nullptr;
}

// ---- File names ----

void AjouterSuffixeNomFichier(std::string_view suffixe, std::string& chemin) {
  std::string s(suffixe);
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  if (s.empty()) return;
  fs::path p = fs::absolute(fs::path(chemin));
  chemin = (p.parent_path() / (p.stem().string() + s + p.extension().string())).string();
}

void AjouterVersionNomFichier(const TypeVersion& version, std::string& chemin) {
  TypeVersion trois = TypeVersion::Create(version, 3);
  AjouterSuffixeNomFichier("_V_" + trois.EnChaine("_"), chemin);
}

bool CopierFichier(const std::string& source, const std::string& cible, bool ecraser) {
  std::error_code ec;
  if (!ecraser && fs::exists(cible, ec)) return false;
  try {
    std::unique_ptr<TFichierReseau> f = TFichierReseau::Ouvrir(source, GOF_LectureSeule);
    return f->CopierVers(cible);
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace korvo
