// Dates, lists, families and rooms.
#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

using enum TypeSolutionErreurImportation;

namespace {

constexpr bool EstFormatChaine(TypeFormatImportExport AFormat) {
  return AFormat == TypeFormatImportExport::ieFormatString;
}

bool QueDesChiffres(std::string_view ATexte) {
  return !ATexte.empty() && std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of 1 to ADigitsMax digits, nothing else.
bool LireNombre(std::string_view ATexte, size_t ADigitsMax, int32_t& AValeur) {
  if (!QueDesChiffres(ATexte) || ATexte.size() > ADigitsMax) return false;
  AValeur = 0;
  for (char c : ATexte) AValeur = AValeur * 10 + (c - '0');
  return true;
}

// The order of the short date format's fields: 'd', 'm' and 'y'.
void OrdreChamps(const std::string& AFormat, char (&AOrdre)[3]) {
  size_t n = 0;
  for (char c : AFormat)
    if ((c == 'd' || c == 'm' || c == 'y') && n < 3 && std::find(AOrdre, AOrdre + n, c) == AOrdre + n) AOrdre[n++] = c;
  if (n != 3) {
    AOrdre[0] = 'd';
    AOrdre[1] = 'm';
    AOrdre[2] = 'y';
  }
}

// The date read with the short date format: three numbers between date separators, in the format's order; a year of
// one or two digits falls within the fifty years either side of the clock's year.
bool LireDateCourte(std::string_view ATexte, TDateTime& ADate) {
  const TParametresRegionaux& regional = ParametresRegionaux();
  const std::string& separateur = regional.SeparateurDate;
  if (separateur.empty()) return false;
  std::string_view parties[3];
  size_t nombre = 0;
  size_t debut = 0;
  for (;;) {
    size_t p = std::string_view::npos;
    if (separateur.size() == 1) {
      for (size_t k = debut; k < ATexte.size(); ++k)
        if (ATexte[k] == separateur[0]) {
          p = k;
          break;
        }
    } else {
      p = ATexte.find(separateur, debut);
    }
    if (nombre == 3) return false;
    parties[nombre++] = ATexte.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut);
    if (p == std::string_view::npos) break;
    debut = p + separateur.size();
  }
  if (nombre != 3) return false;
  char ordre[3];
  OrdreChamps(regional.FormatDateCourt, ordre);
  int32_t jour = 0, mois = 0, annee = 0;
  size_t chiffresAnnee = 0;
  for (size_t i = 0; i < 3; ++i) {
    const std::string_view partie = parties[i];
    bool lu = ordre[i] == 'y' ? LireNombre(partie, 4, annee) : LireNombre(partie, 2, ordre[i] == 'd' ? jour : mois);
    if (!lu) return false;
    if (ordre[i] == 'y') chiffresAnnee = partie.size();
  }
  if (chiffresAnnee <= 2) {
    int32_t anneeCourante = 0, m = 0, j = 0;
    DecoderDate(MaintenantImportExport(), anneeCourante, m, j);
    const int32_t base = anneeCourante - 50;
    annee += base / 100 * 100;
    if (annee < base) annee += 100;
  }
  return EssayerEncoderDate(annee, mois, jour, ADate);
}

// TexteEnDate on a text in place.
bool LireDate(std::string_view ATexte, TDateTime& ADate) {
  const TParametresRegionaux& regional = ParametresRegionaux();
  // Nine digits at most and no separator: the date written without separators.
  if (ATexte.size() <= 9 && QueDesChiffres(ATexte) && ATexte.find(regional.SeparateurDate) == std::string_view::npos) {
    const std::string texte(ATexte);
    const size_t chiffresAnnee = texte.size() <= 6 ? 2 : 4;
    const std::string& sep = regional.SeparateurDate;
    auto partie = [&texte](size_t ADebut, size_t ALongueur) {
      return ADebut < texte.size() ? texte.substr(ADebut, ALongueur) : std::string();
    };
    if (regional.FormatDateCourt.starts_with("yy"))
      return LireDateCourte(
          partie(0, chiffresAnnee) + sep + partie(chiffresAnnee, 2) + sep + partie(chiffresAnnee + 2, 2), ADate);
    return LireDateCourte(partie(0, 2) + sep + partie(2, 2) + sep + partie(4, chiffresAnnee), ADate);
  }
  return LireDateCourte(ATexte, ADate);
}

// "<A> B": A and B trimmed (B cut to 255 UTF-16 code units first); otherwise an empty A and the trimmed text.
void Decomposer(const std::string& AValeur, std::string& AAvant, std::string& AApres) {
  std::string texte = Rogner(AValeur);
  size_t fin = texte.find('>');
  if (!texte.empty() && texte.front() == '<' && fin != std::string::npos) {
    AAvant = Rogner(texte.substr(1, fin - 1));
    std::u16string reste = VersUtf16(texte.substr(fin + 1));
    if (reste.size() > 255) reste.resize(255);
    AApres = Rogner(VersUtf8(reste));
    return;
  }
  AAvant.clear();
  AApres = texte;
}

std::string Joindre(const std::vector<std::string>& AMessages) {
  std::string texte;
  for (size_t i = 0; i < AMessages.size(); ++i) texte += (i ? "\r\n" : "") + AMessages[i];
  return texte;
}

// The separator and blank between exported values.
std::string SeparateurExport() { return ParametresFormatChamps().SeparateurListe + " "; }

// Appends a value; a text still blank is replaced by it.
void Accumuler(std::string& ATexte, const std::string& AValeur) {
  if (Rogner(ATexte).empty())
    ATexte = AValeur;
  else
    ATexte += SeparateurExport() + AValeur;
}

}  // namespace

// ---- Date texts

bool TexteEnDate(const std::string& ATexte, TDateTime& ADate) { return LireDate(ATexte, ADate); }

std::string DateEnTexte(TDateTime ADate) {
  const TParametresRegionaux& regional = ParametresRegionaux();
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  const std::string& format = regional.FormatDateCourt;
  std::string texte;
  texte.reserve(format.size() + 2);
  // A number appended, padded with zeros to AChiffres digits.
  auto nombre = [&texte](int32_t AValeur, size_t AChiffres) {
    char tampon[16];
    const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
    const auto longueur = static_cast<size_t>(fin - tampon);
    if (longueur < AChiffres) texte.append(AChiffres - longueur, '0');
    texte.append(tampon, longueur);
  };
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    size_t j = i;
    while (j < format.size() && format[j] == c) ++j;
    if (c == 'd')
      nombre(jour, j - i >= 2 ? 2 : 0);
    else if (c == 'm')
      nombre(mois, j - i >= 2 ? 2 : 0);
    else if (c == 'y')
      nombre(annee, annee < 1000 ? 4 : 0);
    else
      texte.append(format, i, j - i);
    i = j;
  }
  return texte;
}

void DecomposerFamille(const std::string& AValeur, std::string& AFamille, std::string& ASousFamille) {
  Decomposer(AValeur, AFamille, ASousFamille);
}

void DecomposerSalle(const std::string& AValeur, std::string& AGroupe, std::string& ASalle) {
  Decomposer(AValeur, AGroupe, ASalle);
}

// ---- Dates

void TChampImportDate::SetFrom(const std::string& AVal, TypeFormatImportExport /*AFormat*/, bool AAutoCorrection) {
  size_t debut = 0, fin = AVal.size();
  while (debut < fin && static_cast<unsigned char>(AVal[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(AVal[fin - 1]) <= ' ') --fin;
  const std::string_view texte = std::string_view(AVal).substr(debut, fin - debut);
  if (texte.empty()) {
    RegleValeurVide(*this, AAutoCorrection);
    FVal = FValDefaut;
    return;
  }
  TDateTime date;
  if (!LireDate(texte, date)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportFormatDate(SEI_ValeurDefaut, std::string(texte),
                                             ChampsDatesListesFamilles_RS_FormatDateIncorrect,
                                             {"\r\n", DateEnTexte(DatePart(MaintenantImportExport()))});
    FVal = FValDefaut;
    return;
  }
  const bool avecMin = FValMin != -1.0, avecMax = FValMax != -1.0;
  if ((avecMin && date.Valeur() < FValMin) || (avecMax && date.Valeur() > FValMax)) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, avecMin ? DateEnTexte(TDateTime(FValMin)) : "",
                                             avecMax ? DateEnTexte(TDateTime(FValMax)) : "", std::string(texte));
    FVal = FValDefaut;
    return;
  }
  FVal = date.Valeur();
}

bool TChampImportDate::LaValeurEstChangee(double& AOldValue, bool ASSIOldVide) const {
  if (!ValeurEstRenseignee() || (ASSIOldVide && AOldValue != FValDefaut) || AOldValue == FVal) return false;
  AOldValue = FVal;
  return true;
}

void TChampExportDate::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (!EstFormatChaine(AFormat)) return;
  AVal = FVal <= 0 ? std::string() : DateEnTexte(TDateTime(FVal));
}

// ---- Lists

namespace {
// DecouperListe into AValeurs, whose strings are reused.
void DecouperListeDans(std::string_view ATexte, std::string_view ASeparateur, std::vector<std::string>& AValeurs) {
  size_t k = 0;
  auto suivante = [&]() -> std::string& {
    if (k < AValeurs.size()) {
      std::string& valeur = AValeurs[k++];
      valeur.clear();
      return valeur;
    }
    ++k;
    return AValeurs.emplace_back();
  };
  if (ATexte.empty()) {
    AValeurs.clear();
    return;
  }
  if (ASeparateur.empty()) {
    suivante().assign(ATexte);
    AValeurs.resize(k);
    return;
  }
  size_t i = 0;
  const size_t n = ATexte.size();
  while (i < n) {
    std::string& valeur = suivante();
    if (ATexte[i] == '"') {
      ++i;
      while (i < n) {
        if (ATexte[i] == '"') {
          if (i + 1 < n && ATexte[i + 1] == '"') {
            valeur += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        valeur += ATexte[i++];
      }
    } else {
      size_t fin = i;
      if (ASeparateur.size() == 1) {
        while (fin < n && ATexte[fin] != ASeparateur[0]) ++fin;
      } else {
        fin = ATexte.find(ASeparateur, i);
        if (fin == std::string_view::npos) fin = n;
      }
      valeur.assign(ATexte.substr(i, fin - i));
      i = fin;
    }
    if (ASeparateur.size() == 1 ? i < n && ATexte[i] == ASeparateur[0]
                                : ATexte.compare(i, ASeparateur.size(), ASeparateur) == 0) {
      i += ASeparateur.size();
      if (i == n) suivante();
    }
  }
  AValeurs.resize(k);
}
}  // namespace

std::vector<std::string> DecouperListe(const std::string& ATexte, const std::string& ASeparateur) {
  std::vector<std::string> valeurs;
  DecouperListeDans(ATexte, ASeparateur, valeurs);
  return valeurs;
}

std::string JoindreListe(const std::vector<std::string>& AValeurs, const std::string& ASeparateur) {
  if (AValeurs.size() == 1 && AValeurs[0].empty()) return "\"\"";
  std::string texte;
  for (size_t i = 0; i < AValeurs.size(); ++i) {
    const std::string& v = AValeurs[i];
    if (i) texte += ASeparateur;
    const bool citer =
        (!ASeparateur.empty() && v.find(ASeparateur) != std::string::npos) || v.find('"') != std::string::npos;
    if (!citer) {
      texte += v;
      continue;
    }
    texte += '"';
    for (char c : v) texte += c == '"' ? std::string("\"\"") : std::string(1, c);
    texte += '"';
  }
  return texte;
}

std::string TChampImportListe::GetValeur(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NbValeurs()) return {};
  return Rogner(FVal[static_cast<size_t>(AIndex)]);
}

void TChampImportListe::InitialiserValeur() {
  TChampImport::InitialiserValeur();
  FVal.clear();
}

void TChampImportListe::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  FSeparateur = ParametresFormatChamps().SeparateurListe;
  DecouperListeDans(EstFormatChaine(AFormat) ? std::string_view(AVal) : std::string_view(), FSeparateur, FVal);
  std::vector<std::string> messages;
  if (FTailleMax > 0) {
    for (std::string& valeur : FVal) {
      if (LongueurUtf16(valeur) <= FTailleMax) continue;
      if (AAutoCorrection) {
        std::u16string texte = VersUtf16(valeur);
        texte.resize(static_cast<size_t>(FTailleMax));
        valeur = VersUtf8(texte);
      } else {
        messages.push_back(Format(ChampsImportExport_RS_ValeurTropLongue, {valeur, FTailleMax}));
      }
    }
  }
  if (!FAvecBlancAutorise) std::erase_if(FVal, [](const std::string& v) { return v.empty(); });
  if (!messages.empty()) throw EExceptionImportStatut(SEI_Modification, AVal, Joindre(messages));
}

double TChampImportListeDate::GetValeur(int32_t AIndex) const {
  std::string texte = TChampImportListe::GetValeur(AIndex);
  TDateTime date;
  return !texte.empty() && TexteEnDate(texte, date) ? date.Valeur() : 0.0;
}

void TChampImportListeDate::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
  const bool avecMin = FValMin != -1.0, avecMax = FValMax != -1.0;
  std::vector<std::string> messages;
  for (std::string& valeur : FVal) {
    std::string texte = Rogner(valeur);
    if (texte.empty()) continue;
    TDateTime date;
    if (!TexteEnDate(texte, date)) {
      if (AAutoCorrection)
        valeur.clear();
      else
        messages.push_back(Format(ChampsDatesListesFamilles_RS_FormatDateEnListeIncorrect, {texte}));
      continue;
    }
    const bool auDela = avecMax && date.Valeur() > FValMax;
    if (!auDela && !(avecMin && date.Valeur() < FValMin)) continue;
    if (AAutoCorrection) {
      valeur = DateEnTexte(TDateTime(auDela ? FValMax : FValMin));
      continue;
    }
    std::string message = LireChaine(ChampsImportExport_RS_HorsBorne) + "\r\n";
    if (avecMin && avecMax)
      message += Format(ChampsImportExport_RS_HorsBorneMinMax,
                        {DateEnTexte(TDateTime(FValMin)), DateEnTexte(TDateTime(FValMax))});
    else if (avecMax)
      message += Format(ChampsImportExport_RS_HorsBorneMax, {DateEnTexte(TDateTime(FValMax))});
    else
      message += Format(ChampsImportExport_RS_HorsBorneMin, {DateEnTexte(TDateTime(FValMin))});
    messages.push_back(std::move(message));
  }
  if (!messages.empty()) throw EExceptionImportStatut(SEI_Modification, AVal, Joindre(messages));
}

void TChampExportListe::Initialiser(const TOptionsFormatImportExport& AFormat) {
  TChampExport::Initialiser(AFormat);
  FDisposition = AFormat.OptionListe;
}

void TChampExportListe::GetAsSelon(std::string& AVal, TypeFormatImportExport AFormat,
                                   TypeFormatExportListe ADisposition) {
  if (!EstFormatChaine(AFormat)) return;
  AVal.clear();
  if (FVal.empty()) return;
  if (ADisposition == TypeFormatExportListe::tfelValeurUnique ||
      ADisposition == TypeFormatExportListe::tfelUneParLigne) {
    if (FCurrentIndex >= 0 && FCurrentIndex < NombreDeValeurs()) AVal = FVal[static_cast<size_t>(FCurrentIndex)];
    ++FCurrentIndex;
    return;
  }
  // Appended in place: no text is built per value.
  AVal = FVal[0];
  if (FVal.size() == 1) return;
  const std::string separateur = SeparateurExport();
  for (size_t i = 1; i < FVal.size(); ++i) {
    AVal += separateur;
    AVal += FVal[i];
  }
}

void TChampExportListe::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  GetAsSelon(AVal, AFormat, FDisposition);
}

void TChampExportListeSimple::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  GetAsSelon(AVal, AFormat, TypeFormatExportListe::tfelEnListe);
}

void TChampExportListeComplexe::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  GetAsSelon(AVal, AFormat,
             FAvecUneValeurParLigne ? TypeFormatExportListe::tfelUneParLigne : TypeFormatExportListe::tfelEnListe);
}

// ---- Families

void TChampImportFamille::InitialiserImport(TCorrespondanceImport& ACorresp) {
  FNbCreationFamille = 0;
  FNbCreationSousFamille = 0;
  // The columns of this field, also those given to its former sub-fields, which go back to the field before the
  // sub-fields are freed (the correspondence never keeps a freed field).
  const TListeChampsImportExport anciens = GetListeSousChamps();
  std::vector<std::string> colonnes;
  for (int32_t i = 0; i < ACorresp.NbChampsSources(); ++i) {
    TChampImportExport* champ = ACorresp.Liste()[static_cast<size_t>(i)].Champ;
    if (!champ) continue;
    const bool ancien = std::find(anciens.begin(), anciens.end(), champ) != anciens.end();
    if (ancien || champ == this || champ->Nom() == Nom()) colonnes.push_back(ACorresp.GetChampSource(i));
  }
  for (TChampImportExport* sous : anciens)
    for (const std::string& colonne : colonnes)
      if (ACorresp.GetAssocie(colonne) == sous) ACorresp.Associer(colonne, this);
  DeleteTousLesSousChamps();
  if (colonnes.size() < 2) return;
  for (const std::string& colonne : colonnes) {
    if (ACorresp.GetAssocie(colonne) != this) continue;
    auto sous = std::make_unique<TChampImportListe>(colonne, false);
    TChampImportListe* ajoute = sous.get();
    AddSousChamp(std::move(sous));
    ACorresp.Associer(colonne, ajoute);
  }
}

void TChampImportFamille::CreerEtAssocierFamilles(uint32_t ARessource) {
  FNomSousChamp = Nom();
  if (!EstComposite()) {
    for (int32_t i = 0; i < NbValeurs(); ++i) AssocierValeurFamille(GetValeur(i), ARessource);
    return;
  }
  for (TChampImportExport* champ : GetListeSousChamps()) {
    auto* sous = dynamic_cast<TChampImportListe*>(champ);
    if (!sous || !sous->ValeurEstRenseignee()) continue;
    FNomSousChamp = sous->Nom();
    for (int32_t i = 0; i < sous->NbValeurs(); ++i) AssocierValeurFamille(sous->GetValeur(i), ARessource);
  }
}

void TChampExportFamille::SetCurrentFamille(int32_t AFamille) {
  if (AFamille < 0 || AFamille >= GetNombreLignes()) {
    FCurrentFamille = 0;
    FCurrentIndex = 0;
    return;
  }
  FCurrentFamille = AFamille;
  FCurrentIndex = 0;
  for (int32_t i = 0; i < AFamille; ++i)
    FCurrentIndex += static_cast<int32_t>(FNbValeursParFamille[static_cast<size_t>(i)]);
}

void TChampExportFamille::Initialiser(const TOptionsFormatImportExport& AFormat) {
  TChampExportListe::Initialiser(AFormat);
  FNombreFamilles = InitialiserNombreFamille();
  DeleteTousLesSousChamps();
  if (AFormat.OptionListe != TypeFormatExportListe::tfelUneParColonne) return;
  std::vector<std::string> titres = InitialiserSousChamps(AFormat);
  for (size_t i = 0; i < titres.size(); ++i)
    AddSousChamp(std::make_unique<TChampExportListe>(Nom() + "#" + std::to_string(i + 1), titres[i], false));
}

void TChampExportFamille::SetValeur(const TOptionsFormatImportExport& AFormat, uint32_t ANumRessource, int32_t ARang) {
  FVal.clear();
  const TListeChampsImportExport sous = GetListeSousChamps();
  for (TChampImportExport* champ : sous) champ->InitialiserValeur();
  FNbValeursParFamille.clear();
  FCurrentIndex = 0;
  FCurrentFamille = 0;
  if (ANumRessource == 0) return;
  if (AFormat.OptionListe == TypeFormatExportListe::tfelValeurUnique) {
    if (FNombreFamilles > 0) {
      std::vector<std::string> valeurs = GetValeurParRang(ANumRessource, ARang);
      FVal.insert(FVal.end(), valeurs.begin(), valeurs.end());
    }
    return;
  }
  for (int32_t rang = 1; rang <= FNombreFamilles; ++rang) {
    std::vector<std::string> valeurs = GetValeurParRang(ANumRessource, rang);
    FVal.insert(FVal.end(), valeurs.begin(), valeurs.end());
    if (AFormat.OptionListe == TypeFormatExportListe::tfelUneParLigne && !valeurs.empty())
      FNbValeursParFamille.push_back(static_cast<uint32_t>(valeurs.size()));
    if (AFormat.OptionListe == TypeFormatExportListe::tfelUneParColonne && rang <= static_cast<int32_t>(sous.size()))
      if (auto* liste = dynamic_cast<TChampExportListe*>(sous[static_cast<size_t>(rang - 1)]))
        liste->SetVal(std::move(valeurs));
  }
}

void TChampExportFamille::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (!EstFormatChaine(AFormat)) return;
  AVal.clear();
  if (Disposition() != TypeFormatExportListe::tfelUneParLigne) {
    for (const std::string& valeur : FVal)
      if (!valeur.empty()) Accumuler(AVal, valeur);
    return;
  }
  if (FCurrentFamille < 0 || FCurrentFamille >= GetNombreLignes()) return;
  const int32_t nombre = static_cast<int32_t>(FNbValeursParFamille[static_cast<size_t>(FCurrentFamille)]);
  for (int32_t k = 0; k < nombre && FCurrentIndex >= 0 && FCurrentIndex < NombreDeValeurs(); ++k)
    Accumuler(AVal, FVal[static_cast<size_t>(FCurrentIndex++)]);
  ++FCurrentFamille;
}

// ---- Rooms

void TChampImportSalle::InitialiserValeur() {
  TChampImportString::InitialiserValeur();
  FGroupe.clear();
  FSalle.clear();
}

void TChampImportSalle::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  AppliquerReglesChaine(AVal, AFormat, AAutoCorrection);
  DecomposerSalle(Val(), FGroupe, FSalle);
}

std::string TChampImportSalles::GetGroupe(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FGroupe.Count()) return {};
  return Rogner(FGroupe.GetVal(AIndex));
}

std::string TChampImportSalles::GetSalle(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FSalle.Count()) return {};
  return Rogner(FSalle.GetVal(AIndex));
}

void TChampImportSalles::InitialiserValeur() {
  TChampImportListe::InitialiserValeur();
  FGroupe.Clear();
  FSalle.Clear();
}

void TChampImportSalles::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  auto decomposer = [this] {
    FGroupe.Clear();
    FSalle.Clear();
    for (const std::string& valeur : FVal) {
      std::string groupe, salle;
      DecomposerSalle(valeur, groupe, salle);
      FGroupe.Append(groupe);
      FSalle.Append(salle);
    }
  };
  try {
    TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
  } catch (...) {
    decomposer();
    throw;
  }
  decomposer();
}

}  // namespace korvo
