// The import/export engine's model and runs.
#include "CommunProduits/ImportExport/ImportExport.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

std::string GLocaleUtilisateur = "fr_FR";
TParametresFormatChamps GParametres;
bool GParametresLus = false;

TParametresFormatChamps LireParametres(const std::string& ANomLocale) {
  TParametresFormatChamps p;
  UErrorCode statut = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symboles(icu::Locale(ANomLocale.c_str()), statut);
  if (U_FAILURE(statut)) return p;  // French separators
  std::string texte;
  symboles.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(texte);
  if (!texte.empty()) p.SeparateurDecimal = texte;
  texte.clear();
  symboles.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(texte);
  p.SeparateurMilliers = texte;
  p.SeparateurListe = p.SeparateurDecimal == "," ? ";" : ",";
  return p;
}

std::string PatronCourt(const icu::Locale& ALocale, bool ADate) {
  std::unique_ptr<icu::DateFormat> format(ADate
                                              ? icu::DateFormat::createDateInstance(icu::DateFormat::kShort, ALocale)
                                              : icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, ALocale));
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
  if (!simple) return {};
  icu::UnicodeString patron;
  simple->toPattern(patron);
  std::string texte;
  patron.toUTF8String(texte);
  return texte;
}

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The first separator of a pattern: the first character that is neither a letter, a blank nor a quote.
std::string PremierSeparateur(const std::string& APatron) {
  for (size_t i = 0; i < APatron.size(); ++i) {
    char c = APatron[i];
    if (EstLettre(c) || c == ' ' || c == '\'') continue;
    size_t n = 1;
    while (i + n < APatron.size() && (static_cast<unsigned char>(APatron[i + n]) & 0xC0) == 0x80) ++n;
    return APatron.substr(i, n);
  }
  return {};
}

TParametresRegionaux LireRegionaux(const std::string& ANomLocale) {
  TParametresRegionaux p;
  icu::Locale locale(ANomLocale.c_str());
  TParametresFormatChamps nombres = LireParametres(ANomLocale);
  p.SeparateurDecimal = nombres.SeparateurDecimal;
  p.SeparateurMilliers = nombres.SeparateurMilliers;
  std::string date = PatronCourt(locale, true);
  std::string separateur = PremierSeparateur(date);
  // The order of the day, month and year fields, each with its width.
  std::string champs[3];
  int32_t n = 0;
  for (size_t i = 0; i < date.size() && n < 3;) {
    char c = date[i];
    size_t j = i;
    while (j < date.size() && date[j] == c) ++j;
    if (c == 'd' || c == 'M' || c == 'y') {
      size_t largeur = j - i;
      champs[n++] = c == 'y' ? "yyyy" : std::string(std::min<size_t>(largeur, 2), c == 'M' ? 'm' : 'd');
    }
    i = j;
  }
  if (n == 3 && !separateur.empty()) {
    p.SeparateurDate = separateur;
    p.FormatDateCourt = champs[0] + separateur + champs[1] + separateur + champs[2];
  }
  std::string heure = PremierSeparateur(PatronCourt(locale, false));
  if (!heure.empty()) p.SeparateurHeure = heure;
  return p;
}

std::string GNomRegionaux;
TParametresRegionaux GRegionaux;
bool GRegionauxLus = false;
std::function<TDateTime()> GHorloge;

// The run's own list separator, when its options give one, replaces that of the locale.
void AppliquerSeparateurListe(const TOptionsFormatImportExport& AOptions) {
  if (AOptions.SeparateurListe != 0) SetSeparateurListeChamps(VersUtf8(std::u16string(1, AOptions.SeparateurListe)));
}

void Signaler(const TypeHandlerImportExport& AHandler, TypeCodeValidationImportExport ACode, TObjet* ASender,
              int32_t ANumeroTuple, const std::vector<std::string>& AListe = {}) {
  if (AHandler) AHandler(ACode, ASender, nullptr, ANumeroTuple, AListe);
}

}  // namespace

const TParametresFormatChamps& ParametresFormatChamps() {
  if (!GParametresLus) TChampImportExport::SetLocaleMode(1024);
  return GParametres;
}

void SetSeparateurListeChamps(std::string ASeparateur) {
  ParametresFormatChamps();
  GParametres.SeparateurListe = std::move(ASeparateur);
}

const TParametresRegionaux& ParametresRegionaux() {
  if (!GRegionauxLus || GNomRegionaux != GLocaleUtilisateur) {
    GRegionaux = LireRegionaux(GLocaleUtilisateur);
    GNomRegionaux = GLocaleUtilisateur;
    GRegionauxLus = true;
  }
  return GRegionaux;
}

TDateTime MaintenantImportExport() { return GHorloge ? GHorloge() : Maintenant(); }

void SetHorlogeImportExport(std::function<TDateTime()> AHorloge) { GHorloge = std::move(AHorloge); }

void SetLocaleUtilisateur(std::string ANomLocale) {
  GLocaleUtilisateur = std::move(ANomLocale);
  GParametresLus = false;
}

std::string LocaleUtilisateur() { return GLocaleUtilisateur; }

void TChampImportExport::SetLocaleMode(uint32_t ALCID) {
  std::string nom = GLocaleUtilisateur;
  if (ALCID != 0x400) {
    char tampon[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode statut = U_ZERO_ERROR;
    int32_t n = uloc_getLocaleForLCID(ALCID, tampon, sizeof(tampon), &statut);
    if (U_SUCCESS(statut) && n > 0) nom.assign(tampon, static_cast<size_t>(n));
  }
  GParametres = LireParametres(nom);
  GParametresLus = true;
}

EChampExportVide::EChampExportVide(std::string AChampSource)
    : EExceptionImportExport(Format(ImportExport_RS_ChampExportVide, {AChampSource})),
      FChampSource(std::move(AChampSource)) {}

// ---- Iterator

bool TIterateurSousChamps::MoveNext() {
  for (;;) {
    if (FIterComposite) {
      if (FIterComposite->MoveNext()) return true;
      FIterComposite.reset();
    }
    ++FIdxCourant;
    if (FIdxCourant >= static_cast<int32_t>(FSousChamps.size())) {
      FIdxCourant = static_cast<int32_t>(FSousChamps.size());
      return false;
    }
    TChampImportExport* champ = FSousChamps[static_cast<size_t>(FIdxCourant)];
    if (!champ->EstComposite()) return true;
    FIterComposite = std::make_unique<TIterateurSousChamps>(champ->GetListeSousChamps());
  }
}

TChampImportExport* TIterateurSousChamps::Current() const {
  if (FIterComposite) return FIterComposite->Current();
  if (FIdxCourant < 0 || FIdxCourant >= static_cast<int32_t>(FSousChamps.size())) return nullptr;
  return FSousChamps[static_cast<size_t>(FIdxCourant)];
}

// ---- Field tree

TChampImportExport::~TChampImportExport() { DeleteTousLesSousChamps(); }

std::unique_ptr<TChampImportExport> TChampImportExport::CreateComposite(
    std::string ANom, bool AObligatoire, std::vector<std::unique_ptr<TChampImportExport>> ASous) {
  auto composite = std::make_unique<TChampImportExport>(std::move(ANom), AObligatoire);
  composite->AdopterSousChamps(std::move(ASous));
  return composite;
}

void TChampImportExport::AdopterSousChamps(std::vector<std::unique_ptr<TChampImportExport>> ASous) {
  for (auto& sous : ASous) {
    if (!sous) continue;
    sous->FPereComposite = this;
    FSousChamps.push_back(sous.release());
  }
}

void TChampImportExport::Initialiser(const TOptionsFormatImportExport& AFormat) {
  for (TChampImportExport* sous : FSousChamps) sous->Initialiser(AFormat);
}

void TChampImportExport::InitialiserValeur() {
  for (TChampImportExport* sous : FSousChamps) sous->InitialiserValeur();
}

std::string TChampImportExport::GetPath() const {
  if (!FPereComposite) return FNom;
  return FPereComposite->GetPath() + "~" + FNom;
}

int32_t TChampImportExport::GetNbChamps() const {
  if (FSousChamps.empty()) return 1;
  int32_t n = 0;
  for (const TChampImportExport* sous : FSousChamps) n += sous->GetNbChamps();
  return n;
}

bool TChampImportExport::AUnFilsDirectObligatoire() const {
  return std::any_of(FSousChamps.begin(), FSousChamps.end(), [](auto* c) { return c->EstObligatoire(); });
}

TChampImportExport* TChampImportExport::GetSousChamp(std::string_view ASousNoms) const {
  auto* courant = const_cast<TChampImportExport*>(this);
  if (ASousNoms.empty()) return courant;
  for (const std::string& nom : DecouperChaine(ASousNoms, "~", -1)) {
    TChampImportExport* trouve = nullptr;
    for (TChampImportExport* sous : courant->FSousChamps) {
      if (EgalesSansCasse(sous->FNom, nom)) {
        trouve = sous;
        break;
      }
    }
    if (!trouve) return nullptr;
    courant = trouve;
  }
  return courant;
}

TChampImportExport* TChampImportExport::AddSousChamp(TChampImportExport* ASousChamp) {
  if (!ASousChamp) return nullptr;
  if (!ASousChamp->FPereComposite) {
    // Never a field under itself or under one of its descendants.
    for (const TChampImportExport* c = this; c; c = c->FPereComposite)
      if (c == ASousChamp) return nullptr;
    ASousChamp->FPereComposite = this;
    FSousChamps.push_back(ASousChamp);
    return ASousChamp;
  }
  TChampImportExport* pere = ASousChamp->FPereComposite;
  if (pere == this) return nullptr;
  for (TChampImportExport* sous : FSousChamps)
    if (sous->FNom == pere->FNom) return nullptr;
  return AddSousChamp(pere);
}

TChampImportExport* TChampImportExport::AddSousChamp(std::unique_ptr<TChampImportExport> ASousChamp) {
  TChampImportExport* ajoute = AddSousChamp(ASousChamp.get());
  if (ajoute == ASousChamp.get()) ASousChamp.release();
  return ajoute;
}

void TChampImportExport::DeleteTousLesSousChamps() {
  TListeChampsImportExport sous;
  sous.swap(FSousChamps);
  for (TChampImportExport* champ : sous) delete champ;
}

std::vector<std::unique_ptr<TChampImportExport>> TChampImportExport::DetacherSousChamp() {
  std::vector<std::unique_ptr<TChampImportExport>> resultat;
  for (TChampImportExport* champ : FSousChamps) {
    champ->FPereComposite = nullptr;
    resultat.emplace_back(champ);
  }
  FSousChamps.clear();
  return resultat;
}

// ---- Mandatory-field rules

bool TChampImportExport::EstStrictementObligatoire() const {
  if (EstComposite() || !FEstObligatoire) return false;
  return !FPereComposite || FPereComposite->FEstObligatoire;
}

bool TChampImportExport::VerifierObligations(const TypePredicatChamp& APredicat,
                                             const TypeHandlerImportExport& AHandlerErreur) {
  if (!EstComposite()) {
    if (!FEstObligatoire || APredicat(this)) return true;
    Signaler(AHandlerErreur, CVIE_ValeurObligatoireManquante, this, 0);
    return false;
  }
  if (!FEstObligatoire && (!FPereComposite || FPereComposite->AUnFilsDirectObligatoire())) return true;
  if (AUnFilsDirectObligatoire()) {
    bool resultat = true;
    for (TChampImportExport* sous : FSousChamps) {
      if (sous->VerifierObligations(APredicat, nullptr)) continue;
      resultat = false;
      Signaler(AHandlerErreur, CVIE_ValeurObligatoireManquante, sous, 0);
    }
    return resultat;
  }
  for (TChampImportExport* sous : FSousChamps) {
    bool present = sous->EstComposite() ? sous->VerifierObligations(APredicat, nullptr) : APredicat(sous);
    if (present) return true;
  }
  Signaler(AHandlerErreur, CVIE_ValeurObligatoireManquante, this, 0);
  return false;
}

bool TChampImportExport::ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur) {
  return VerifierObligations([](TChampImportExport* c) { return c->ValeurEstRenseignee(); }, AHandlerErreur);
}

bool TChampImportExport::ValeursRequisesRenseignees(std::vector<std::string>& AListe) const {
  if (!EstComposite()) {
    if (FEstObligatoire || (FPereComposite && !FPereComposite->AUnFilsDirectObligatoire())) {
      if (ValeurEstRenseignee()) return true;
      AListe.push_back(GetPath());
      return false;
    }
    return true;
  }
  if (AUnFilsDirectObligatoire()) {
    bool resultat = true;
    for (TChampImportExport* sous : FSousChamps)
      if (sous->FEstObligatoire && !sous->ValeursRequisesRenseignees(AListe)) resultat = false;
    return resultat;
  }
  if (FEstObligatoire) {
    for (TChampImportExport* sous : FSousChamps)
      if (sous->ValeursRequisesRenseignees(AListe)) return true;
    return false;
  }
  return true;
}

bool TChampImportExport::VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumTuple) {
  if (EstComposite() || !FPereComposite) return true;
  TChampImportExport* pere = FPereComposite;
  bool resultat = true;
  std::vector<std::string> manquants;
  if (pere->AUnFilsDirectObligatoire()) {
    if (FEstObligatoire && !ValeurEstRenseignee()) {
      if (pere->FEstObligatoire) {
        resultat = false;
        Signaler(AHandlerErreur, CVIE_ObligatoireDeGroupeVide, this, ANumTuple);
      }
    } else if (!pere->ValeursRequisesRenseignees(manquants)) {
      resultat = false;
      Signaler(AHandlerErreur, CVIE_FrereObligatoireManquant, this, ANumTuple, manquants);
    }
  } else if (pere->FEstObligatoire) {
    if (!ValeurEstRenseignee()) {
      resultat = pere->ValeursRequisesRenseignees(manquants);
      if (!resultat) Signaler(AHandlerErreur, CVIE_ObligatoireDeGroupeVide, this, ANumTuple);
    }
  }
  TChampImportExport* dernier = pere;
  for (TChampImportExport* ancetre = pere->FPereComposite; ancetre; ancetre = ancetre->FPereComposite) {
    dernier = ancetre;
    resultat = ancetre->ValeursRequisesRenseignees(manquants);
    if (!resultat) Signaler(AHandlerErreur, CVIE_FrereObligatoireManquant, this, ANumTuple, manquants);
  }
  if (!resultat && dernier->FEstObligatoire) Signaler(AHandlerErreur, CVIE_ValeurObligatoireManquante, this, ANumTuple);
  return resultat;
}

// ---- Correspondences

int32_t TCorrespondanceImportExport::Chercher(const std::string& ANom) const {
  for (size_t i = 0; i < FListe.size(); ++i)
    if (FListe[i].Nom == ANom) return static_cast<int32_t>(i);
  return -1;
}

int32_t TCorrespondanceImportExport::AjouterNom(const std::string& ANom) {
  FListe.push_back({ANom, nullptr});
  return static_cast<int32_t>(FListe.size()) - 1;
}

bool TCorrespondanceImportExport::EstAssocie(const TChampImportExport* AChamp) const {
  if (!AChamp) return false;
  return std::any_of(FListe.begin(), FListe.end(), [AChamp](const TEntree& e) { return e.Champ == AChamp; });
}

bool TCorrespondanceImportExport::ConcerneChamp(const TChampImportExport* AChamp) const {
  if (!AChamp) return false;
  if (EstAssocie(AChamp)) return true;
  for (TChampImportExport* sous : AChamp->GetListeSousChamps())
    if (ConcerneChamp(sous)) return true;
  return false;
}

bool TCorrespondanceImportExport::RequiertChamp(const TChampImportExport* AChamp) const {
  if (!AChamp) return false;
  const TChampImportExport* pere = AChamp->PereComposite();
  if (AChamp->EstObligatoire()) return !pere || RequiertChamp(pere);
  if (AChamp->EstComposite()) {
    if (ConcerneChamp(AChamp) && AChamp->AUnFilsDirectObligatoire()) return true;
    if (pere && !pere->AUnFilsDirectObligatoire() && pere->EstObligatoire()) return !ConcerneChamp(pere);
    return false;
  }
  return pere && RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire();
}

bool TCorrespondanceImportExport::ChampEstManquant(const TChampImportExport* AChamp) const {
  if (!AChamp) return false;
  const TChampImportExport* pere = AChamp->PereComposite();
  if (pere && RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire())
    return RequiertChamp(AChamp) && !ConcerneChamp(pere);
  return RequiertChamp(AChamp) && !ConcerneChamp(AChamp);
}

void TCorrespondanceImportExport::AssocierChampSource(const std::string& ANom, TChampImportExport* AChamp) {
  if (AChamp && !AChamp->AutoriseAssociationMultiple()) {
    for (TEntree& e : FListe)
      if (e.Champ == AChamp) e.Champ = nullptr;
  }
  int32_t i = Chercher(ANom);
  if (i < 0) i = AjouterNom(ANom);
  FListe[static_cast<size_t>(i)].Champ = AChamp;
}

std::string NomPropriete(const std::string& ANom) {
  std::string nom;
  for (char c : ANom) nom += c == '.' ? "%2E" : c == '%' ? "%25" : std::string(1, c);
  return nom;
}

std::string NomDePropriete(const std::string& ANom) {
  std::string nom;
  for (size_t i = 0; i < ANom.size(); ++i) {
    if (ANom.compare(i, 3, "%2E") == 0 || ANom.compare(i, 3, "%25") == 0) {
      nom += ANom[i + 2] == 'E' ? '.' : '%';
      i += 2;
    } else {
      nom += ANom[i];
    }
  }
  return nom;
}

void TCorrespondanceImportExport::Sauvegarder(TProprietes& AProprietes) const {
  for (const TEntree& e : FListe)
    AProprietes.Affecter(NomPropriete(e.Nom), TypeValeurProp(e.Champ ? e.Champ->Nom() : std::string()));
}

int32_t TCorrespondanceImport::Position(const std::string& ANom) const {
  size_t bas = 0, haut = FListe.size();
  while (bas < haut) {
    size_t milieu = (bas + haut) / 2;
    int32_t c = ComparerChaines(FListe[milieu].Nom, ANom, NORM_IGNORECASE);
    if (c == 0) return static_cast<int32_t>(milieu);
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return -static_cast<int32_t>(bas) - 1;
}

int32_t TCorrespondanceImport::Chercher(const std::string& ANom) const {
  int32_t p = Position(ANom);
  return p >= 0 ? p : -1;
}

int32_t TCorrespondanceImport::AjouterNom(const std::string& ANom) {
  int32_t p = Position(ANom);
  if (p >= 0) return p;
  size_t point = static_cast<size_t>(-p - 1);
  FListe.insert(FListe.begin() + static_cast<std::ptrdiff_t>(point), TEntree{ANom, nullptr});
  return static_cast<int32_t>(point);
}

TChampImport* TCorrespondanceImport::GetAssocie(const std::string& AChampSource) const {
  int32_t i = Chercher(AChampSource);
  return i < 0 ? nullptr : dynamic_cast<TChampImport*>(FListe[static_cast<size_t>(i)].Champ);
}

TChampImport* TCorrespondanceImport::GetAssocie(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NbChampsSources()) return nullptr;
  return dynamic_cast<TChampImport*>(FListe[static_cast<size_t>(AIndex)].Champ);
}

std::string TCorrespondanceImport::GetChampSource(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NbChampsSources()) return {};
  return FListe[static_cast<size_t>(AIndex)].Nom;
}

int32_t TCorrespondanceImport::NbChampsAssocies() const {
  return static_cast<int32_t>(std::count_if(FListe.begin(), FListe.end(), [](const TEntree& e) { return e.Champ; }));
}

std::string TCorrespondanceImport::ChampSourceOf(const TChampImportExport* AChamp) const {
  if (!AChamp) return {};
  for (const TEntree& e : FListe)
    if (e.Champ == AChamp) return e.Nom;
  return {};
}

void TCorrespondanceImport::ChangerChampSource(const std::string& AOldChampSource, const std::string& ANewChampSource) {
  int32_t i = Chercher(AOldChampSource);
  if (i < 0) return;
  int32_t j = Chercher(ANewChampSource);
  if (j >= 0 && j != i) throw EListError("Liste de chaînes : doublons non autorisés");
  TChampImportExport* champ = FListe[static_cast<size_t>(i)].Champ;
  FListe.erase(FListe.begin() + i);
  FListe[static_cast<size_t>(AjouterNom(ANewChampSource))].Champ = champ;
}

namespace {

// The value given to its field; a failure other than the engine's own names the source column.
void AffecterDonnee(TChampImport& AChamp, const std::string& AChampSource, TypeFormatImportExport AFormat,
                    const std::string& AData, bool AAutoCorrection) {
  try {
    AChamp.SetFrom(AData, AFormat, AAutoCorrection);
  } catch (const EExceptionImportExport&) {
    throw;
  } catch (const std::exception& e) {
    throw EWrappeurExceptionChampImportExport(AChampSource, e.what());
  }
}

}  // namespace

bool TCorrespondanceImport::NotifierDonneeImport(const std::string& AChampSource, TypeFormatImportExport AFormat,
                                                 const std::string& AData) {
  TChampImport* champ = GetAssocie(AChampSource);
  if (!champ) return false;
  AffecterDonnee(*champ, AChampSource, AFormat, AData, FAutoCorrection);
  return true;
}

bool TCorrespondanceImport::NotifierDonneeImport(const std::string& AChampSource, TypeFormatImportExport AFormat,
                                                 const std::string& AData, TRepere& ARepere) {
  // A name found as it stands is the one the search would find: no two names are equal without regard to case.
  const auto n = static_cast<int32_t>(FListe.size());
  if (ARepere.Indice < 0 || ARepere.Indice >= n || FListe[static_cast<size_t>(ARepere.Indice)].Nom != AChampSource) {
    ARepere = TRepere{Chercher(AChampSource)};
    if (ARepere.Indice < 0) return false;
  }
  TChampImportExport* associe = FListe[static_cast<size_t>(ARepere.Indice)].Champ;
  if (!associe) return false;
  const TClasse classe = associe->Classe();
  if (associe != ARepere.Champ || classe != ARepere.Classe) {
    ARepere.Champ = associe;
    ARepere.Classe = classe;
    ARepere.Import = dynamic_cast<TChampImport*>(associe);
  }
  TChampImport* champ = ARepere.Import;
  if (!champ) return false;
  AffecterDonnee(*champ, AChampSource, AFormat, AData, FAutoCorrection);
  return true;
}

TChampExport* TCorrespondanceExport::ChampExport(size_t AIndex) {
  if (FChampsExport.size() < FListe.size()) FChampsExport.resize(FListe.size());
  TChampImportExport* champ = FListe[AIndex].Champ;
  if (!champ) return nullptr;
  TChampConnu& connu = FChampsExport[AIndex];
  const TClasse classe = champ->Classe();
  if (connu.Champ != champ || connu.Classe != classe) connu = {champ, classe, dynamic_cast<TChampExport*>(champ)};
  return connu.Export;
}

void TCorrespondanceExport::AjouterChampAExporter(TChampExport* AChamp) {
  if (!AChamp) return;
  FChampsExport.clear();
  SupprimerChampAExporter(AChamp);
  FListe.push_back({AChamp->Nom(), AChamp});
}

void TCorrespondanceExport::SupprimerChampAExporter(TChampExport* AChamp) {
  FChampsExport.clear();
  std::erase_if(FListe, [AChamp](const TEntree& e) { return e.Champ == AChamp; });
}

void TCorrespondanceExport::InitialiserArbre(const TOptionsFormatImportExport& AFormat) {
  FChampsExport.clear();
  int32_t remplacable = -1;
  for (size_t i = 0; i < FListe.size(); ++i) {
    TChampImportExport* champ = FListe[i].Champ;
    if (!champ) continue;
    champ->Initialiser(AFormat);
    if (AFormat.OptionListe == TypeFormatExportListe::tfelUneParColonne && champ->EstCompositeRemplacable())
      remplacable = static_cast<int32_t>(i);
  }
  if (remplacable < 0) return;
  TChampImportExport* composite = FListe[static_cast<size_t>(remplacable)].Champ;
  std::vector<TEntree> sous;
  for (TChampImportExport* champ : composite->GetListeSousChamps()) {
    sous.push_back({champ->GetPath(), champ});
    champ->Initialiser(AFormat);
  }
  FListe.erase(FListe.begin() + remplacable);
  FListe.insert(FListe.begin() + remplacable, sous.begin(), sous.end());
}

bool TCorrespondanceExport::GetNextNomColonne(TChampExport*& AChamp, std::string& ANomColonne) {
  if (FIdxSousChamp < 0 || FIdxSousChamp >= static_cast<int32_t>(FListe.size())) return false;
  AChamp = ChampExport(static_cast<size_t>(FIdxSousChamp));
  ANomColonne = AChamp ? AChamp->GetNomColonne() : std::string();
  ++FIdxSousChamp;
  return true;
}

bool TCorrespondanceExport::GetNextDonneeExport(TypeFormatImportExport AFormat, TChampExport*& AChamp,
                                                std::string& AData) {
  if (FIdxSousChamp < 0 || FIdxSousChamp >= static_cast<int32_t>(FListe.size())) return false;
  AChamp = ChampExport(static_cast<size_t>(FIdxSousChamp));
  if (!AChamp) throw EChampExportVide(std::string());
  try {
    AChamp->GetAs(AData, AFormat);
  } catch (const EExceptionImportExport&) {
    throw;
  } catch (const std::exception& e) {
    throw EWrappeurExceptionChampImportExport(AChamp->Nom(), e.what());
  }
  ++FIdxSousChamp;
  return true;
}

// ---- Source

std::string TSourceImport::GetChampSource(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FChampSource.size())) return {};
  return FChampSource[static_cast<size_t>(AIndex)];
}

// ---- Import/export objects

TImportExport::~TImportExport() {
  for (TChampImportExport* champ : FChamps) delete champ;
}

void TImportExport::Construire() {
  for (TChampImportExport* champ : FChamps) delete champ;
  FChamps.clear();
  FChampsExportLus = false;
  FAvecOrdreDesChampsIndifferent = true;
  DeclarerChamps();
}

int32_t TImportExport::AjouterChamp(TChampImportExport* AChamp) {
  auto it = std::find(FChamps.begin(), FChamps.end(), AChamp);
  if (it != FChamps.end()) return static_cast<int32_t>(it - FChamps.begin());
  FChamps.push_back(AChamp);
  FChampsExportLus = false;
  return static_cast<int32_t>(FChamps.size()) - 1;
}

TChampImportExport* TImportExport::GetChamp(int32_t N) const {
  if (N < 0 || N >= GetNbChamps()) ErreurEtendue();
  return FChamps[static_cast<size_t>(N)];
}

int32_t TImportExport::GetNbChampsEtSousChamps() const {
  int32_t n = 0;
  for (const TChampImportExport* champ : FChamps) n += champ->GetNbChamps();
  return n;
}

namespace {
TChampImportExport* ChercherParNom(const TListeChampsImportExport& AListe, std::string_view ANom) {
  for (TChampImportExport* champ : AListe) {
    if (EgalesSansCasse(champ->Nom(), ANom)) return champ;
    if (champ->EstComposite())
      if (TChampImportExport* trouve = ChercherParNom(champ->GetListeSousChamps(), ANom)) return trouve;
  }
  return nullptr;
}
}  // namespace

TChampImportExport* TImportExport::ChercherChampParNomRef(std::string_view ANom) const {
  return ChercherParNom(FChamps, ANom);
}

std::string TImportExport::GetPathChampParNomRef(std::string_view ANom) const {
  if (ANom.empty()) return {};
  TChampImportExport* champ = ChercherChampParNomRef(ANom);
  return champ ? champ->GetPath() : std::string();
}

TChampImportExport* TImportExport::ChercherChampParPath(std::string_view APath) const {
  size_t p = APath.find('~');
  std::string_view tete = APath.substr(0, p);
  for (TChampImportExport* champ : FChamps) {
    if (!EgalesSansCasse(champ->Nom(), tete)) continue;
    return p == std::string_view::npos ? champ : champ->GetSousChamp(APath.substr(p + 1));
  }
  return nullptr;
}

void TImportExport::InitialiserChamps() {
  for (TChampImportExport* champ : FChamps) champ->InitialiserValeur();
}

void TImportExport::ChargerCorrespondance(TCorrespondanceImportExport& ACorresp, const TProprietes& AProprietes) const {
  ACorresp.Vider();
  for (int32_t i = 0; i < AProprietes.NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    AProprietes.GetPropNumero(i, nom, valeur);
    if (valeur.TypeProp != tvString) continue;
    TChampImportExport* champ = valeur.VString.empty() ? nullptr : ChercherChampParNomRef(valeur.VString);
    ACorresp.AssocierChampSource(NomDePropriete(nom), champ);
  }
}

bool TImportExport::ValiderCorrespondance(TCorrespondanceImportExport& ACorresp,
                                          const TypeHandlerImportExport& AHandlerErreur) {
  bool resultat = true;
  auto associe = [&ACorresp](TChampImportExport* c) { return ACorresp.EstAssocie(c); };
  for (TChampImportExport* champ : FChamps) {
    if (champ->VerifierObligations(associe, AHandlerErreur)) continue;
    resultat = false;
    if (!AHandlerErreur) break;
  }
  if (!resultat) Signaler(AHandlerErreur, CVIE_CorrespondanceIncomplete, &ACorresp, 0);
  return resultat;
}

bool TImport::ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t /*ANumeroTuple*/) {
  bool resultat = true;
  for (TChampImportExport* champ : FChamps) {
    if (champ->ObligationsValeursValidees(AHandlerErreur)) continue;
    resultat = false;
    if (!AHandlerErreur) break;
  }
  return resultat;
}

int32_t TImport::LancerImport(TSourceImport& ASource, TCorrespondanceImport& ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur) {
  TChampImportExport::SetLocaleMode(1024);
  AppliquerSeparateurListe(ASource.GetOptionsFormat());
  InitialiserImport(ACorresp);
  int32_t numero = 0;
  int32_t acceptes = 0;
  auto finaliser = [&] {
    ASource.FinaliserSource();
    FinaliserImport();
  };
  try {
    ASource.InitialiserSource();
    while (ASource.ProchainTupleImport()) {
      ++numero;
      AvantTuple(numero, ASource, ACorresp);
      InitialiserChamps();
      try {
        ASource.ImporterTuple(ACorresp);
      } catch (EExceptionImportExport& e) {
        if (AHandlerErreur) AHandlerErreur(CVIE_ErreurLectureTuple, this, &e, numero, {});
        continue;
      }
      if (!ValiderChampsObligatoires(AHandlerErreur, numero))
        Signaler(AHandlerErreur, CVIE_ValeursObligatoiresTuple, &ASource, numero);
      else if (ValiderTuple(numero, ACorresp, AHandlerErreur))
        ++acceptes;
      else
        Signaler(AHandlerErreur, CVIE_TupleRefuse, &ASource, numero);
    }
    ValiderEtTransfererImport(AHandlerErreur, ACorresp);
  } catch (...) {
    finaliser();
    throw;
  }
  finaliser();
  return acceptes;
}

TChampImport* TImport::GetChampParPath(std::string_view APath) const {
  return dynamic_cast<TChampImport*>(ChercherChampParPath(APath));
}

int32_t TExport::LancerExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur, IProgression* AProgression) {
  TChampImportExport::SetLocaleMode(1024);
  AppliquerSeparateurListe(ACible.GetOptionsFormat());
  FProgression = AProgression;
  InitialiserExport(ACible);
  int32_t numero = 0;
  int32_t ecrits = 0;
  int32_t position = 0;
  auto finaliser = [&] {
    ACible.FinaliserCible();
    FinaliserExport();
  };
  try {
    ACible.InitialiserCible(ACorresp);
    while (FNombreTuple == -1 || FNombreTuple > numero) {
      if (!ProchainTupleExport(ACible, ACorresp)) break;
      if (FProgression && FCptData != position) {
        if (FCptData > position) FProgression->Progresser(static_cast<uint32_t>(FCptData - position));
        position = FCptData;
      }
      ++numero;
      try {
        ACible.ExporterTuple(ACorresp);
        ++ecrits;
      } catch (EExceptionImportExport& e) {
        if (AHandlerErreur) AHandlerErreur(CVIE_ErreurEcritureTuple, this, &e, numero, {});
      }
    }
  } catch (...) {
    finaliser();
    throw;
  }
  finaliser();
  return ecrits;
}

TChampExport* TExport::GetChampParPath(std::string_view APath) const {
  return dynamic_cast<TChampExport*>(ChercherChampParPath(APath));
}

TChampExport* TExport::GetChampParNomRef(std::string_view ANom) const {
  return dynamic_cast<TChampExport*>(ChercherChampParNomRef(ANom));
}

TChampExport* TExport::GetChamp(int32_t N) const {
  TImportExport::GetChamp(N);  // raises out of range
  if (!FChampsExportLus) {
    FChampsExport.clear();
    for (TChampImportExport* c : FChamps) FChampsExport.push_back(dynamic_cast<TChampExport*>(c));
    FChampsExportLus = true;
  }
  return FChampsExport[static_cast<size_t>(N)];
}

}  // namespace korvo
