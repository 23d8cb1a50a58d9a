#include "bases/moteur/NetDatabaseFormatter.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/moteur/CommandeModification.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/FichierNetBase.h"
#include "bases/moteur/I_BaseFichier.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDonnee.h"

namespace korvo {

namespace {

void EcrireU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t LireU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// A short string of at most `capacite` ANSI characters in `1 + capacite` bytes.
void EcrireChaineFixe(uint8_t* p, std::string_view texte, size_t capacite) {
  std::string ansi;
  TEncodage::Ansi().Encoder(texte, ansi);
  if (ansi.size() > capacite) ansi.resize(capacite);
  p[0] = static_cast<uint8_t>(ansi.size());
  std::memcpy(p + 1, ansi.data(), ansi.size());
}
std::string LireChaineFixe(const uint8_t* p, size_t capacite) {
  size_t n = std::min<size_t>(p[0], capacite);
  return TEncodage::Ansi().Decoder(p + 1, n);
}

std::string Chemin(IFichierNetBase* fichier) { return fichier ? fichier->GetChemin() : std::string(); }

void EcrireU64(uint8_t* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t LireU64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

constexpr uint8_t kMotCleTransaction[] = {3, 0, 0, 0, 'T', 'R', 'S'};
constexpr uint8_t kMotCleCommande[] = {3, 0, 0, 0, 'C', 'M', 'D'};

uint32_t SommeControle(const uint8_t* octets, size_t taille) {
  return static_cast<uint32_t>(crc32_z(0, octets, taille));
}

// Each place after `position` where the keyword starts, until `trouve` answers true.
template <size_t N>
bool ChercherApres(const uint8_t* octets, int64_t taille, int64_t position, const uint8_t (&motCle)[N],
                   const std::function<bool(int64_t)>& trouve) {
  const uint8_t* fin = octets + taille;
  const std::boyer_moore_horspool_searcher chercheur(std::begin(motCle), std::end(motCle));
  for (const uint8_t* p = octets + position + 1; p < fin;) {
    p = std::search(p, fin, chercheur);
    if (p == fin) return false;
    if (trouve(p - octets)) return true;
    ++p;
  }
  return false;
}

}  // namespace

void ScellerTransaction(std::vector<uint8_t>& o, int64_t position) {
  const size_t taille = o.size() - static_cast<size_t>(kTailleEnteteTransaction);
  if (taille > static_cast<size_t>(INT32_MAX - kTailleEnteteTransaction - kTailleFinTransaction))
    LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
  std::memcpy(o.data(), kMotCleTransaction, sizeof kMotCleTransaction);
  EcrireU32(o.data() + 7, static_cast<uint32_t>(taille));
  EcrireU64(o.data() + 11, static_cast<uint64_t>(position));
  const uint32_t somme = SommeControle(o.data(), o.size());
  o.resize(o.size() + static_cast<size_t>(kTailleFinTransaction));
  EcrireU32(o.data() + o.size() - kTailleFinTransaction, somme);
}

std::vector<uint8_t> EncoderTransaction(int64_t position, const uint8_t* sections, size_t taille) {
  std::vector<uint8_t> o(static_cast<size_t>(kTailleEnteteTransaction));
  o.insert(o.end(), sections, sections + taille);
  ScellerTransaction(o, position);
  return o;
}

bool TransactionEntiere(const uint8_t* octets, int64_t disponibles, int64_t position, int64_t& tailleSections) {
  if (disponibles < kTailleEnteteTransaction + kTailleFinTransaction) return false;
  if (std::memcmp(octets, kMotCleTransaction, sizeof kMotCleTransaction) != 0) return false;
  const auto taille = static_cast<int32_t>(LireU32(octets + 7));
  if (taille < 0 || taille > disponibles - kTailleEnteteTransaction - kTailleFinTransaction) return false;
  if (LireU64(octets + 11) != static_cast<uint64_t>(position)) return false;
  const size_t couvert = static_cast<size_t>(kTailleEnteteTransaction + taille);
  if (LireU32(octets + couvert) != SommeControle(octets, couvert)) return false;
  tailleSections = taille;
  return true;
}

int64_t TransactionEntiereApres(const uint8_t* octets, int64_t disponibles, int64_t position) {
  int64_t trouvee = -1;
  ChercherApres(octets, disponibles, 0, kMotCleTransaction, [&](int64_t q) {
    int64_t taille;
    if (!TransactionEntiere(octets + q, disponibles - q, position + q, taille)) return false;
    trouvee = q;
    return true;
  });
  return trouvee;
}

// ---- Headers ----

std::array<uint8_t, kTailleEnteteNetFichier> TypeEnteteNetFichier::Encoder() const {
  std::array<uint8_t, kTailleEnteteNetFichier> o{};
  o[0] = static_cast<uint8_t>(Signature);
  o[1] = static_cast<uint8_t>(Signature >> 8);
  o[2] = VersionFichier;
  o[3] = SousVersionFichier;
  EcrireChaineFixe(o.data() + 4, VersionBase.NomApplication.Texte(), 255);
  EcrireU32(o.data() + 260, VersionBase.NoVersion);
  EcrireU32(o.data() + 264, VersionBase.NoSousVersion);
  EcrireU32(o.data() + 268, VersionBase.NoRelease);
  EcrireU32(o.data() + 272, VersionBase.NoSousRelease);
  return o;
}

TypeEnteteNetFichier TypeEnteteNetFichier::Decoder(const uint8_t* o) {
  TypeEnteteNetFichier e;
  e.Signature = static_cast<uint16_t>(o[0] | (o[1] << 8));
  e.VersionFichier = o[2];
  e.SousVersionFichier = o[3];
  e.VersionBase.NomApplication = LireChaineFixe(o + 4, 255);
  e.VersionBase.NoVersion = LireU32(o + 260);
  e.VersionBase.NoSousVersion = LireU32(o + 264);
  e.VersionBase.NoRelease = LireU32(o + 268);
  e.VersionBase.NoSousRelease = LireU32(o + 272);
  return e;
}

std::array<uint8_t, kTailleEnteteNetBase> TypeEnteteNetBase::Encoder() const {
  std::array<uint8_t, kTailleEnteteNetBase> o{};
  EcrireU32(o.data(), static_cast<uint32_t>(NombreNetDonnees));
  EcrireU32(o.data() + 4, static_cast<uint32_t>(Flags));
  EcrireChaineFixe(o.data() + 8, IdentifiantBase, kLongueurIdentifiantBase);
  return o;
}

size_t TypeEnteteNetBase::TailleStockee(uint8_t version, uint8_t sousVersion) {
  if (version == 1 && sousVersion == 0) return 4;
  if (version == 1 && sousVersion == 1) return 44;
  return kTailleEnteteNetBase;
}

TypeEnteteNetBase TypeEnteteNetBase::Decoder(const uint8_t* o, size_t taille) {
  TypeEnteteNetBase e;
  e.NombreNetDonnees = static_cast<int32_t>(LireU32(o));
  if (taille == 44) {
    e.IdentifiantBase = LireChaineFixe(o + 4, kLongueurIdentifiantBase);
  } else if (taille == kTailleEnteteNetBase) {
    e.Flags = static_cast<int32_t>(LireU32(o + 4));
    e.IdentifiantBase = LireChaineFixe(o + 8, kLongueurIdentifiantBase);
  }
  return e;
}

// ---- Reading ----

void TNetDatabaseFormatter::ErreurEntete() {
  LeverErreurNet<EExceptionLectureStream>(
      Format(NetDatabaseFormatter_RS_ErreurChargementEntete, {Chemin(GetFichier())}));
}

void TNetDatabaseFormatter::LireEnteteFichier() {
  FNombreDonneesLues = 0;
  TStream* flux = GetFlux();
  uint8_t octets[kTailleEnteteNetFichier];
  if (flux->Read(octets, kTailleEnteteNetFichier) != static_cast<int64_t>(kTailleEnteteNetFichier)) ErreurEntete();
  FEnteteFichier = TypeEnteteNetFichier::Decoder(octets);
  FAvecTransactions =
      FEnteteFichier.VersionFichier == 1 && FEnteteFichier.SousVersionFichier >= kPremiereSousVersionTransactions;
  IBaseFichier* base = GetFichier() ? GetFichier()->GetBase() : nullptr;
  if (GetClasseNet()->AvecEnteteBase()) {
    size_t taille = TypeEnteteNetBase::TailleStockee(FEnteteFichier.VersionFichier, FEnteteFichier.SousVersionFichier);
    uint8_t entete[kTailleEnteteNetBase];
    if (flux->Read(entete, static_cast<int64_t>(taille)) != static_cast<int64_t>(taille)) ErreurEntete();
    FEnteteBase = TypeEnteteNetBase::Decoder(entete, taille);
    if (base) {
      base->SetIdentifiantBase(FEnteteBase.IdentifiantBase);
      base->SetFlags(FEnteteBase.Flags);
    }
  }
  if (base) {
    base->SetVersionLue(static_cast<TypeVersion>(FEnteteFichier.VersionBase));
    if (base->EstDansEtat(ENB_LectureDepuisFlux)) base->ApresLectureVersion();
  }
  std::string motCle;
  int32_t taille = 0;
  try {
    LireString(motCle);
    if (motCle != "PARAM") ErreurEntete();
    LireLongInt(taille);
  } catch (const EStreamError&) {
    ErreurEntete();
  }
  if (taille < 0 || taille > flux->Restant()) ErreurEntete();
  const int64_t debut = flux->GetPosition();
  if (GetFichier()) {
    if (TRef<IResultat> erreur = GetFichier()->LireParametres(this, taille)) throw EExceptionLectureStream(erreur);
  } else {
    flux->Seek(taille, TOrigineFlux::Courant);
  }
  if (flux->GetPosition() - debut != taille) ErreurEntete();
}

bool TNetDatabaseFormatter::SectionSuivante(std::string_view motCle) {
  TStream* flux = GetFlux();
  const int64_t position = flux->GetPosition();
  const bool avecExceptions = GetDeclencherExceptions();
  std::string lu;
  bool trouve = false;
  SetAvecExceptions(false);
  try {
    trouve = LireString(lu) != -1 && lu == motCle;
  } catch (const EStreamError&) {
    trouve = false;
  }
  SetAvecExceptions(avecExceptions);
  if (!trouve) flux->SetPosition(position);
  return trouve;
}

bool TNetDatabaseFormatter::DonneeSuivante() {
  if (SectionSuivante("DATA")) return true;
  if (GetClasseNet()->AvecEnteteBase() && FNombreDonneesLues != FEnteteBase.NombreNetDonnees)
    LeverErreurNet<EExceptionLectureStream>(LireChaine(NetDatabaseFormatter_RS_NombreTablesLues));
  return false;
}

TCustomNetDonnee* TNetDatabaseFormatter::LireDonnee(TRef<IResultat>& erreur) {
  erreur = nullptr;
  std::string nom, classe;
  int32_t taille = 0;
  LireString(nom);
  LireString(classe);
  LireLongInt(taille);
  TStream* flux = GetFlux();
  if (taille < 0 || taille > flux->Restant())
    LeverErreurNet<EExceptionLectureStream>(Format(NetDatabaseFormatter_RS_DifferenceTaille, {nom}));
  const int64_t debut = flux->GetPosition();
  IBaseFichier* base = GetFichier() ? GetFichier()->GetBase() : nullptr;
  TCustomNetDonnee* donnee = base ? base->GetNetDonneeParNom(nom) : nullptr;
  if (donnee) {
    try {
      DeserialiserObjetSurPlace(TFSTout::Format(), donnee, this);
    } catch (const EExceptionDeserializationNetDonnee& e) {
      erreur = ResultatDeLException(e);
    }
  } else {
    flux->Seek(taille, TOrigineFlux::Courant);
    erreur = CreerErreur(Format(NetDatabaseFormatter_RS_DonneeInconnue, {nom}));
  }
  ++FNombreDonneesLues;
  if (flux->GetPosition() - debut != taille)
    LeverErreurNet<EExceptionLectureStream>(Format(NetDatabaseFormatter_RS_DifferenceTaille, {nom}));
  return donnee;
}

const uint8_t* TNetDatabaseFormatter::Octets(int64_t position, int64_t taille, std::vector<uint8_t>& tampon) {
  TStream* flux = GetFlux();
  if (auto* memoire = dynamic_cast<TMemoryStream*>(flux)) return memoire->Memory() + position;
  const int64_t courante = flux->GetPosition();
  tampon.resize(static_cast<size_t>(taille));
  flux->SetPosition(position);
  const int64_t lus = taille > 0 ? flux->Read(tampon.data(), taille) : 0;
  flux->SetPosition(courante);
  if (lus != taille) tampon.assign(static_cast<size_t>(taille), 0);
  return tampon.data();
}

bool TNetDatabaseFormatter::SectionCommandeEntiere() {
  TStream* flux = GetFlux();
  const int64_t position = flux->GetPosition();
  const int64_t limite = FDebutTransaction >= 0 ? FFinSectionsTransaction : flux->GetSize();
  if (limite - position >= kTailleMotCleCommande + 4 && SectionSuivante("CMD")) {
    int32_t taille = -1;
    flux->Read(&taille, 4);
    if (taille >= 0 && taille <= limite - position - kTailleMotCleCommande - 4) {
      flux->SetPosition(position + kTailleMotCleCommande);
      return true;
    }
  }
  flux->SetPosition(position);
  return false;
}

void TNetDatabaseFormatter::ClasserFin(int64_t position) {
  TStream* flux = GetFlux();
  const int64_t taille = flux->GetSize();
  std::vector<uint8_t> tampon;
  // The bytes from the anomaly to the end, indexed from `position`.
  const uint8_t* reste = Octets(position, taille - position, tampon);
  bool dommage;
  if (FAvecTransactions) {
    // A torn append is the last thing in the file: a whole transaction further on means damage.
    dommage = TransactionEntiereApres(reste, taille - position, position) >= 0;
  } else {
    // Older files: an append of several commands held its first keyword back as zeros until the rest was on the
    // disk, and a single command cut short holds no keyword after its own; either is a tail a crash left. A
    // whole section further on means damage.
    const bool motCleRetenu = taille - position >= kTailleMotCleCommande &&
                              std::all_of(reste, reste + kTailleMotCleCommande, [](uint8_t o) { return o == 0; });
    dommage = !motCleRetenu && ChercherApres(reste, taille - position, 0, kMotCleCommande, [&](int64_t q) {
      if (taille - position - q < kTailleMotCleCommande + 4) return false;
      const auto tailleSection = static_cast<int32_t>(LireU32(reste + q + kTailleMotCleCommande));
      return tailleSection >= 0 && tailleSection <= taille - position - q - kTailleMotCleCommande - 4;
    });
  }
  (dommage ? FPositionDommage : FPositionFinIncomplete) = position;
  flux->SetPosition(position);
}

bool TNetDatabaseFormatter::CommandeSuivante() {
  TStream* flux = GetFlux();
  if (!FAvecTransactions) {
    const int64_t position = flux->GetPosition();
    FFinCommandesValides = position;
    if (flux->Restant() <= 0) return false;
    if (SectionCommandeEntiere()) return true;
    ClasserFin(position);
    return false;
  }
  for (;;) {
    const int64_t position = flux->GetPosition();
    if (FDebutTransaction >= 0) {
      if (position != FFinSectionsTransaction) {
        if (SectionCommandeEntiere()) return true;
        // A whole record whose content is not a sequence of whole sections.
        FPositionDommage = FDebutTransaction;
        flux->SetPosition(FDebutTransaction);
        FDebutTransaction = -1;
        return false;
      }
      // The transaction's commands are read: past its checksum.
      FFinCommandesValides = position + kTailleFinTransaction;
      flux->SetPosition(FFinCommandesValides);
      FDebutTransaction = -1;
      continue;
    }
    FFinCommandesValides = position;
    const int64_t taille = flux->GetSize();
    if (position >= taille) return false;
    std::vector<uint8_t> tampon;
    int64_t tailleSections = 0;
    if (!TransactionEntiere(Octets(position, taille - position, tampon), taille - position, position, tailleSections)) {
      ClasserFin(position);
      return false;
    }
    FDebutTransaction = position;
    FFinSectionsTransaction = position + kTailleEnteteTransaction + tailleSections;
    flux->SetPosition(position + kTailleEnteteTransaction);
  }
}

std::unique_ptr<TCommandeModification> TNetDatabaseFormatter::LireCommande() {
  TStream* flux = GetFlux();
  int32_t taille = 0;
  LireLongInt(taille);
  auto erreur = [&]() {
    LeverErreurNet<EExceptionLectureStream>(
        Format(NetDatabaseFormatter_RS_ErreurChargementCommande, {Chemin(GetFichier())}));
  };
  if (taille < 0 || taille > flux->Restant()) erreur();
  const int64_t debut = flux->GetPosition();
  std::unique_ptr<TCommandeModification> commande(
      korvo::LireObjet<TCommandeModification>(this, TFSFichierCommandes::Format()));
  if (!commande || flux->GetPosition() - debut != taille) erreur();
  return commande;
}

int32_t TNetDatabaseFormatter::LireVersionFichier(TypeVersion& version, int32_t& codeFormat) {
  TStream* flux = GetFlux();
  const int64_t position = flux->GetPosition();
  uint8_t octets[kTailleEnteteNetFichier];
  flux->SetPosition(0);
  const bool lu = flux->Read(octets, kTailleEnteteNetFichier) == static_cast<int64_t>(kTailleEnteteNetFichier);
  flux->SetPosition(position);
  codeFormat = GetClasseNet()->CodeFormat();
  if (!lu) {
    version = TypeVersion();
    return kFichierNonReconnu;
  }
  version = static_cast<TypeVersion>(TypeEnteteNetFichier::Decoder(octets).VersionBase);
  return kVersionLue;
}

// ---- Writing ----

int64_t TNetDatabaseFormatter::EcrireTailleProvisoire() {
  const int64_t position = GetFlux()->GetPosition() + (GetRemise() ? GetRemise()->Decalage : 0);
  if (EcrireLongInt(0) != 4)
    LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
  return position;
}

void TNetDatabaseFormatter::CorrigerTaille(int64_t position) {
  TStream* flux = GetFlux();
  const int64_t decalage = GetRemise() ? GetRemise()->Decalage : 0;
  const int64_t fin = decalage + flux->GetPosition();
  const int64_t taille = fin - position - 4;
  if (taille > INT32_MAX) LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
  if (position < decalage) {
    // Handed on already (a table written in pieces): patched in the file, little-endian as EcrireLongInt writes it.
    const auto valeur = static_cast<int32_t>(taille);
    uint8_t octets[4];
    std::memcpy(octets, &valeur, 4);
    GetRemise()->Corriger(position, octets, 4);
    return;
  }
  flux->SetPosition(position - decalage);
  if (EcrireLongInt(static_cast<int32_t>(taille)) != 4)
    LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
  flux->Seek(0, TOrigineFlux::Fin);
}

void TNetDatabaseFormatter::EcrireEnteteFichier() {
  IBaseFichier* base = GetFichier()->GetBase();
  FEnteteFichier = {};
  FEnteteFichier.Signature = GetClasseNet()->SignatureFormat();
  FEnteteFichier.VersionFichier = 1;
  FEnteteFichier.SousVersionFichier = kSousVersionFichierCourante;
  FEnteteFichier.VersionBase = TypeNetVersion(base->GetVersionProgramme());
  try {
    auto octets = FEnteteFichier.Encoder();
    GetFlux()->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    if (GetClasseNet()->AvecEnteteBase()) {
      FEnteteBase.NombreNetDonnees = static_cast<int32_t>(GetFichier()->NombreDonneesAEcrire());
      FEnteteBase.IdentifiantBase = base->GetIdentifiantBase().substr(0, kLongueurIdentifiantBase);
      FEnteteBase.Flags = base->GetFlags();
      auto entete = FEnteteBase.Encoder();
      GetFlux()->WriteBuffer(entete.data(), static_cast<int64_t>(entete.size()));
    }
    EcrireString("PARAM");
  } catch (const EStreamError& e) {
    LeverErreurNet<EExceptionEcritureFichier>(e.Message());
  }
  const int64_t position = EcrireTailleProvisoire();
  TRef<IResultat> erreur = GetFichier()->EcrireParametres(this);
  CorrigerTaille(position);
  if (erreur) throw EExceptionEcritureFichier(erreur);
}

TRef<IResultat> TNetDatabaseFormatter::EcrireDonnee(TCustomNetDonnee* donnee) {
  EcrireString("DATA");
  EcrireString(donnee->GetNom());
  EcrireString(donnee->NomClasse());
  const int64_t position = EcrireTailleProvisoire();
  TRef<IResultat> erreur;
  try {
    SerialiserObjetSelonFormat(TFSTout::Format(), donnee, this);
  } catch (const EExceptionSerializationNetDonnee& e) {
    erreur = ResultatDeLException(e);
  } catch (...) {
    CorrigerTaille(position);
    throw;
  }
  CorrigerTaille(position);
  return erreur;
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* commande) {
  try {
    GetFlux()->Seek(0, TOrigineFlux::Fin);
    EcrireString("CMD");
    const int64_t position = EcrireTailleProvisoire();
    EcrireObjet(commande, TFSFichierCommandes::Format());
    CorrigerTaille(position);
  } catch (const std::exception& e) {
    throw EExceptionEcritureCommande(ResultatDeLException(e));
  }
}

int32_t TNetDatabaseFormatter::EcrireMetaInfo(IMetaInfo* metaInfo) {
  return TNetFormatter::EcrireMetaInfo(MetaInfoEcriteCommande(metaInfo));
}

int32_t TNetDatabaseFormatter::LireMetaInfo(TRef<IMetaInfo>& metaInfo) {
  const int32_t resultat = LireNomMetaInfo(FNomLu);
  if (FNomLu == "NIL") {
    metaInfo = nullptr;
    return resultat;
  }
  // Taken before the look-up: a change made meanwhile makes the next name resolve again.
  const uint64_t generation = TSingletonMetaInfo::Generation();
  if (generation != FGenerationNoms) {
    FNomsResolus.clear();
    FGenerationNoms = generation;
  }
  for (const auto& [nom, resolue] : FNomsResolus)
    if (nom == FNomLu) {
      metaInfo = resolue;
      return resultat;
    }
  // An unknown name raises here and is never kept.
  TRef<IMetaInfo> lue = MetaInfoDuNom(FNomLu);
  metaInfo = TRef<IMetaInfo>(MetaInfoLueCommande(lue.get()));
  if (FNomsResolus.size() < kNomsRetenusMax) FNomsResolus.emplace_back(FNomLu, metaInfo);
  return resultat;
}

// ---- Format classes ----

namespace {

class TFormateurMultiFichier : public TNetFormatter {
 public:
  using TNetFormatter::TNetFormatter;
  void LireEnteteFichier() override {
    LeverErreurNet<EExceptionFormatFichierInconnu>(
        Format(NetDatabaseFormatter_RS_MultiFichierNonLu, {Chemin(GetFichier())}));
  }
};

class TClasseSupFormatterZekMonoFichier : public TClasseNetFormatter {
 public:
  std::string_view Nom() const override { return "TSupFormatterZekMonoFichier"; }
  uint16_t SignatureFormat() const override { return 0x0848; }
  int32_t CodeFormat() const override { return 4; }
  bool EstEcrivable() const override { return true; }
  std::unique_ptr<TNetFormatter> Creer(TStream* flux, IFichierNetBase* fichier) const override {
    return std::unique_ptr<TNetFormatter>(korvo::Creer<TNetDatabaseFormatter>(this, flux, fichier).release());
  }
};

class TClasseNetDataBaseFormatterZK7 : public TClasseSupFormatterZekMonoFichier {
 public:
  std::string_view Nom() const override { return "TNetDataBaseFormatterZK7"; }
  uint16_t SignatureFormat() const override { return 0x0D0E; }
  const TEncodage& EncodageTextes() const override { return TEncodage::Ansi(); }
  bool EstEcrivable() const override { return false; }
  std::string TraduireNomDonnee(std::string_view nom, const TypeVersion& versionLue) const override {
    if (TypeVersion::Comparer(versionLue, TypeVersion::Create({8, 0, 0}, {})) < 0) {
      if (nom == "COURRIERENVOYE") return "LETTREENVOYEE";
      if (nom == "SMS") return "SMSENVOYE";
    }
    return std::string(nom);
  }
};

class TClasseSupFormatterSMPMultiFichier : public TClasseNetFormatter {
 public:
  std::string_view Nom() const override { return "TSupFormatterSMPMultiFichier"; }
  bool AvecEnteteBase() const override { return false; }
  int32_t CodeFormat() const override { return 4; }
  const TEncodage& EncodageTextes() const override { return TEncodage::Ansi(); }
  bool EstFormatReconnu(uint16_t, std::string_view, TStream* flux) const override {
    if (!flux) return false;
    const int64_t position = flux->GetPosition();
    uint8_t octets[24];
    bool reconnu = false;
    if (flux->GetSize() >= 24) {
      flux->SetPosition(0);
      TypeVersion version;
      reconnu = flux->Read(octets, 24) == 24 && LireVersionMultiFichier(octets, 24, version);
    }
    flux->SetPosition(position);
    return reconnu;
  }
  std::unique_ptr<TNetFormatter> Creer(TStream* flux, IFichierNetBase* fichier) const override {
    return std::unique_ptr<TNetFormatter>(korvo::Creer<TFormateurMultiFichier>(this, flux, fichier).release());
  }
};

}  // namespace

bool LireVersionMultiFichier(const uint8_t* o, size_t taille, TypeVersion& version) {
  if (taille < 24) return false;
  auto mot = [&](size_t i) { return static_cast<uint16_t>(o[i] | (o[i + 1] << 8)); };
  if (mot(0) > 7 || mot(2) > 1 || mot(4) >= 100 || mot(22) >= 100) return false;
  version = TypeVersion::Create({o[0], o[2], o[4], 0}, {});
  if (TypeVersion::Comparer(version, TypeVersion::Create({3, 1, 1}, {})) >= 0) version.Numeros[3] = o[22];
  return true;
}

TypeClasseNetFormatter ClasseSupFormatterZekMonoFichier() {
  static const TClasseSupFormatterZekMonoFichier classe;
  return &classe;
}
TypeClasseNetFormatter ClasseNetDataBaseFormatterZK7() {
  static const TClasseNetDataBaseFormatterZK7 classe;
  return &classe;
}
TypeClasseNetFormatter ClasseSupFormatterSMPMultiFichier() {
  static const TClasseSupFormatterSMPMultiFichier classe;
  return &classe;
}

}  // namespace korvo

namespace korvo {

// ---- Skeletons ----

std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) {
  TStream* flux = GetFlux();
  const int64_t position = flux->GetPosition();
  struct TRestaurer {
    TStream* Flux;
    int64_t Position;
    ~TRestaurer() { Flux->SetPosition(Position); }
  } restaurer{flux, position};
  auto squelette = std::make_unique<TSqueletteNetFichier>();
  TConstructeurSquelette constructeur(*squelette, decoupeur, *flux);
  FNombreDonneesLues = 0;
  flux->SetPosition(0);
  uint8_t octets[kTailleEnteteNetFichier];
  if (flux->Read(octets, kTailleEnteteNetFichier) != static_cast<int64_t>(kTailleEnteteNetFichier)) ErreurEntete();
  FEnteteFichier = TypeEnteteNetFichier::Decoder(octets);
  FAvecTransactions =
      FEnteteFichier.VersionFichier == 1 && FEnteteFichier.SousVersionFichier >= kPremiereSousVersionTransactions;
  const bool avecEnteteBase = GetClasseNet()->AvecEnteteBase();
  size_t tailleEnteteBase = 0;
  if (avecEnteteBase) {
    tailleEnteteBase =
        TypeEnteteNetBase::TailleStockee(FEnteteFichier.VersionFichier, FEnteteFichier.SousVersionFichier);
    uint8_t entete[kTailleEnteteNetBase];
    if (flux->Read(entete, static_cast<int64_t>(tailleEnteteBase)) != static_cast<int64_t>(tailleEnteteBase))
      ErreurEntete();
    FEnteteBase = TypeEnteteNetBase::Decoder(entete, tailleEnteteBase);
  }
  constructeur.GererEnteteFichier(kTailleEnteteNetFichier, avecEnteteBase, static_cast<int64_t>(tailleEnteteBase));
  // "PARAM": its body is skipped.
  const int64_t debutParametres = flux->GetPosition();
  std::string motCle;
  int32_t taille = 0;
  try {
    LireString(motCle);
    if (motCle != "PARAM") ErreurEntete();
    LireLongInt(taille);
  } catch (const EStreamError&) {
    ErreurEntete();
  }
  if (taille < 0 || taille > flux->Restant()) ErreurEntete();
  constructeur.GererParametresBase(taille, flux->GetPosition() - debutParametres, debutParametres);
  flux->Seek(taille, TOrigineFlux::Courant);
  // "DATA" sections.
  for (;;) {
    constructeur.SetPositionSignature(flux->GetPosition());
    if (!DonneeSuivante()) break;
    std::string nom, classe;
    LireString(nom);
    LireString(classe);
    LireLongInt(taille);
    if (taille < 0 || taille > flux->Restant())
      LeverErreurNet<EExceptionLectureStream>(Format(NetDatabaseFormatter_RS_DifferenceTaille, {nom}));
    const int64_t debut = constructeur.PositionSignature();
    constructeur.GererNetDonnee(nom, taille, flux->GetPosition() - debut, debut);
    flux->Seek(taille, TOrigineFlux::Courant);
    ++FNombreDonneesLues;
  }
  // The whole commands or transaction records; a torn tail or damage ends the skeleton.
  const int64_t fin = flux->GetSize();
  for (;;) {
    const int64_t debut = flux->GetPosition();
    constructeur.SetPositionSignature(debut);
    if (debut >= fin) break;
    if (FAvecTransactions) {
      std::vector<uint8_t> tampon;
      int64_t tailleSections = 0;
      if (!TransactionEntiere(Octets(debut, fin - debut, tampon), fin - debut, debut, tailleSections)) break;
      const int64_t tailleRecord = kTailleEnteteTransaction + tailleSections + kTailleFinTransaction;
      constructeur.GererCommande(debut, tailleRecord);
      flux->SetPosition(debut + tailleRecord);
    } else {
      if (!SectionCommandeEntiere()) break;
      int32_t tailleCommande = 0;
      LireLongInt(tailleCommande);
      const int64_t tailleSection = kTailleMotCleCommande + 4 + tailleCommande;
      constructeur.GererCommande(debut, tailleSection);
      flux->SetPosition(debut + tailleSection);
    }
  }
  constructeur.Terminer();
  return squelette;
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteNetFichier& squelette, TStream& cible,
                                                  TypeGenresElementsSquelette genres,
                                                  const std::vector<std::string>& exclus) {
  TStream* flux = GetFlux();
  const int64_t position = flux->GetPosition();
  auto exclu = [&](const TElementSquelette& e) {
    return e.Genre == GES_NetDonnee && std::find(exclus.begin(), exclus.end(), e.Nom) != exclus.end();
  };
  const auto nombreExclus =
      std::count_if(squelette.Elements.begin(), squelette.Elements.end(), [&](const auto& e) { return exclu(e); });
  auto echec = [] { LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux)); };
  std::vector<uint8_t> tampon;
  try {
    for (const TElementSquelette& e : squelette.Elements) {
      if ((genres != 0 && !(genres & GenreSquelette(e.Genre))) || exclu(e)) continue;
      for (int64_t fait = 0; fait < e.Taille;) {
        const int64_t n = std::min<int64_t>(e.Taille - fait, int64_t{1} << 20);
        if (e.Debut + fait + n > flux->GetSize()) echec();
        tampon.resize(static_cast<size_t>(n));
        const uint8_t* octets = Octets(e.Debut + fait, n, tampon);
        if (e.Genre == GES_EnteteNetBase && fait == 0 && n >= 4) {
          // The block count of the copy.
          if (octets != tampon.data()) tampon.assign(octets, octets + n);
          EcrireU32(tampon.data(), static_cast<uint32_t>(squelette.NombreElements(GES_NetDonnee) - nombreExclus));
          octets = tampon.data();
        }
        if (cible.Write(octets, n) != n) echec();
        fait += n;
      }
    }
  } catch (...) {
    flux->SetPosition(position);
    throw;
  }
  flux->SetPosition(position);
}

}  // namespace korvo
