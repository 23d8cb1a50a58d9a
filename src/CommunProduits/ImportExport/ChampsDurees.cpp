// The duration fields.
#include "CommunProduits/ImportExport/ChampsDurees.h"

#include <charconv>
#include <cmath>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

using enum TypeSolutionErreurImportation;

namespace {

constexpr double DureeSpecialeAbsente = -1.0;

// The one UTF-16 code unit of a separator, 0 when it has not exactly one.
char16_t Caractere(std::string_view ASeparateur) {
  std::u16string texte = VersUtf16(ASeparateur);
  return texte.size() == 1 ? texte[0] : u'\0';
}

bool EstChiffre16(char16_t c) { return c >= u'0' && c <= u'9'; }

double LireChiffres(const std::u16string& AChiffres) {
  double valeur = 0;
  for (char16_t c : AChiffres) valeur = valeur * 10 + (c - u'0');
  return valeur;
}

// Rounded to the nearest integer, halves to the even one.
double ArrondiPair(double AValeur) { return std::nearbyint(AValeur); }

}  // namespace

bool LireTexteDuree(std::string& ATexte, TypeDuree& ADuree) {
  double signe = 1;
  if (!ATexte.empty() && (ATexte[0] == '+' || ATexte[0] == '-')) {
    signe = ATexte[0] == '-' ? -1 : 1;
    // The blanks after the sign go too, so that a negative duration written by the field formatter reads back.
    size_t debut = 1;
    while (debut < ATexte.size() && ATexte[debut] == ' ') ++debut;
    ATexte.erase(0, debut);
  }
  const TParametresRegionaux& regional = ParametresRegionaux();
  if (!regional.SeparateurMilliers.empty())
    for (size_t p; (p = ATexte.find(regional.SeparateurMilliers)) != std::string::npos;)
      ATexte.erase(p, regional.SeparateurMilliers.size());

  const std::u16string texte = VersUtf16(ATexte);
  size_t position = std::u16string::npos;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (EstChiffre16(texte[i])) continue;
    if (position != std::u16string::npos) return false;
    position = i;
  }
  if (texte.empty() || (position == 0 && texte.size() == 1)) return false;
  if (position == std::u16string::npos) {
    ADuree = TypeDuree::DepuisNombre(signe * LireChiffres(texte) * 60, 1440);
    return true;
  }
  const char16_t separateur = texte[position];
  const std::u16string avant = texte.substr(0, position), apres = texte.substr(position + 1);
  const bool horaire =
      separateur == Caractere(TCustomTime::SeparateurHeure()) || separateur == Caractere(regional.SeparateurHeure);
  if (horaire) {
    const double minutes = LireChiffres(apres);
    if (minutes > 59) return false;
    ADuree = TypeDuree::DepuisNombre(signe * (LireChiffres(avant) * 60 + minutes), 1440);
    return true;
  }
  const bool decimal =
      separateur == Caractere(TCustomTime::SeparateurDecimal()) || separateur == Caractere(regional.SeparateurDecimal);
  if (!decimal) return false;
  const std::string nombre = VersUtf8(avant) + "." + VersUtf8(apres);
  double heures = 0;
  auto [ptr, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), heures, std::chars_format::fixed);
  if (ec != std::errc() || ptr != nombre.data() + nombre.size() || !std::isfinite(heures)) return false;
  ADuree = TypeDuree::DepuisCentiemesDHeure(100 * heures) * signe;
  return true;
}

// ---- Import

TChampImportDuree::TChampImportDuree(std::string ANom, bool AObligatoire)
    : TChampImport(std::move(ANom), AObligatoire),
      FVal(TypeDuree::Zero()),
      FValDefaut(TypeDuree::Zero()),
      FValMin(-HUGE_VAL),
      FValMax(HUGE_VAL),
      FDureePasHoraire(HUGE_VAL),
      FValeursSpeciale(CreerRef<TAssociationStringDouble>(true, false, false, DureeSpecialeAbsente)) {}

TChampImportDuree::~TChampImportDuree() = default;

void TChampImportDuree::AjouterValeurSpeciale(const std::string& AValeur, TypeDuree ADuree) {
  if (ADuree.EstNAN()) return;
  FValeursSpeciale->SetValeur(AValeur, ADuree.FValeur);
}

TypeDuree TChampImportDuree::ConvertirTexteEnDuree(const std::string& ATexte, bool AAutoCorrection) const {
  std::string texte = ATexte;
  TypeDuree duree;
  if (LireTexteDuree(texte, duree)) return duree;
  if (AAutoCorrection) return FValDefaut;
  throw EExceptionImportExportDureeIncorrecte(
      SEI_ValeurDefaut, texte, ChampsDurees_RS_ChampDureeErreur,
      {texte, "\r\n", TCustomTime::SeparateurHeure(), TCustomTime::SeparateurDecimal()});
}

void TChampImportDuree::SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) {
  const std::string texte = AFormat == TypeFormatImportExport::ieFormatString ? Rogner(AVal) : std::string();
  if (texte.empty()) {
    RegleValeurVide(*this, AAutoCorrection);
    FVal = FValDefaut;
    return;
  }
  if (FValeursSpeciale->Existe(texte)) {
    FVal = TypeDuree(FValeursSpeciale->GetValeur(texte));
    return;
  }
  TypeDuree valeur = ConvertirTexteEnDuree(texte, AAutoCorrection);
  const TFormateurDureeEnHeuresEtMinutes formateur = FormateurDureeChamp();
  const bool sousMin = !FValMin.EstInfinie() && valeur < FValMin;
  const bool surMax = !FValMax.EstInfinie() && valeur > FValMax;
  if (sousMin || surMax) {
    if (!AAutoCorrection)
      throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, formateur.DureeEnChaine(FValMin),
                                             formateur.DureeEnChaine(FValMax), texte);
    valeur = sousMin ? FValMin : FValMax;
  }
  if (!FDureePasHoraire.EstInfinie() && !FDureePasHoraire.EstNAN() && FDureePasHoraire.FValeur != 0) {
    const double pas = ArrondiPair(valeur / FDureePasHoraire);
    const TypeDuree multiple = FDureePasHoraire * pas;
    if (valeur != multiple) {
      if (!AAutoCorrection)
        throw EExceptionImportExportDureeMultiplePasHoraire(SEI_Modification, texte,
                                                            formateur.DureeEnChaine(FDureePasHoraire));
      valeur = multiple;
    }
  }
  FVal = valeur;
}

// ---- Export

void TChampExportDuree::Initialiser(const TOptionsFormatImportExport& AFormat) {
  TChampExport::Initialiser(AFormat);
  FDureeEnDecimal = AFormat.DureeEnDecimal;
}

void TChampExportDuree::GetAs(std::string& AVal, TypeFormatImportExport AFormat) {
  if (AFormat != TypeFormatImportExport::ieFormatString) return;
  AVal = FDureeEnDecimal ? TFormateurDureeEnNombreDecimalDHeures().DureeEnChaine(FVal)
                         : FormateurDureeChamp().DureeEnChaine(FVal);
}

}  // namespace korvo
