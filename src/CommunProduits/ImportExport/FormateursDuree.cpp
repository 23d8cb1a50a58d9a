// The duration formatters.
#include "CommunProduits/ImportExport/FormateursDuree.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

namespace {

std::u16string MasqueCasse(const std::string& ATexte) {
  return VersUtf16(EnMinuscules(ATexte)) + VersUtf16(EnMajuscules(ATexte));
}

bool Contient(const std::u16string& AMasque, char16_t c) { return AMasque.find(c) != std::u16string::npos; }

bool EstChiffre16Duree(char16_t c) { return c >= u'0' && c <= u'9'; }

bool EstBlanc16(char16_t c) { return c <= u' '; }

}  // namespace

bool LireReelSysteme(const std::string& ATexte, double& AValeur) {
  std::string texte = Rogner(ATexte);
  const std::string& separateur = ParametresRegionaux().SeparateurDecimal;
  if (separateur != "." && texte.find('.') != std::string::npos) return false;
  if (!separateur.empty() && separateur != ".") {
    size_t p = texte.find(separateur);
    if (p != std::string::npos) texte.replace(p, separateur.size(), ".");
  }
  bool chiffre = false;
  for (char c : texte) {
    if (c >= '0' && c <= '9')
      chiffre = true;
    else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-')
      return false;
  }
  if (!chiffre) return false;
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  if (*debut == '+') ++debut;
  if (debut == fin || *debut == '+') return false;
  auto [ptr, ec] = std::from_chars(debut, fin, AValeur, std::chars_format::general);
  return ec == std::errc() && ptr == fin && std::isfinite(AValeur);
}

// ---- Error

TErreurChaineEnDuree::TErreurChaineEnDuree(const std::string& AChaine, const std::string& AComplement)
    : TErreur(Format(FormateursDuree_RS_ErreurChaineEnDuree, {AChaine}) +
              (AComplement.empty() ? std::string() : " " + AComplement)) {}

// ---- Hours and minutes

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes,
                                                                   std::string ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(MasqueCasse(FUniteHeures + FUniteMinutes)),
      FMasqueSeparateurMilliers(MasqueCasse(FSeparateurMilliers)) {}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie()) return {};
  const int64_t minutes = std::llabs(static_cast<int64_t>(ADuree.EnEntier(1440)));
  const std::string chiffres = std::to_string(minutes / 60);
  std::string heures;
  for (size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) heures += FSeparateurMilliers;
    heures += chiffres[i];
  }
  const int64_t reste = minutes % 60;
  std::string texte = heures + FUniteHeures + (reste < 10 ? "0" : "") + std::to_string(reste) + FUniteMinutes;
  if (ADuree.FValeur < 0) texte = Format(FormateursDuree_RS_FormatDureeNegative_S, {texte});
  return texte;
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const std::string& AChaine,
                                                                              TypeDuree& ADuree) const {
  ADuree = TypeDuree(std::numeric_limits<double>::quiet_NaN());
  const std::u16string s = VersUtf16(AChaine);
  const size_t n = s.size();
  size_t i = 0;
  auto sauterBlancsEtParentheses = [&] {
    while (i < n && (EstBlanc16(s[i]) || s[i] == u'(')) ++i;
  };
  auto erreur = [&AChaine](std::string AComplement) { return CreerRef<TErreurChaineEnDuree>(AChaine, AComplement); };
  auto caractereInattendu = [&](size_t APosition) {
    return CreerRef<TErreurChaineEnDuree>(AChaine,
                                          Format(FormateursDuree_RS_CaractereInattendu_SS,
                                                 {VersUtf8(s.substr(APosition, 1)), VersUtf8(s.substr(0, APosition))}));
  };
  sauterBlancsEtParentheses();
  std::u16string signe;
  while (i < n && (s[i] == u'+' || s[i] == u'-')) signe += s[i++];
  sauterBlancsEtParentheses();

  bool avecHeures = false, avecMinutes = false, groupeLu = false;
  double heures = 0, minutes = 0;
  while (i < n) {
    double nombre = 0;
    size_t separateur = std::u16string::npos;
    while (i < n && (EstChiffre16Duree(s[i]) || Contient(FMasqueSeparateurMilliers, s[i]))) {
      if (EstChiffre16Duree(s[i]))
        nombre = nombre * 10 + (s[i] - u'0');
      else if (separateur == std::u16string::npos)
        separateur = i;
      ++i;
    }
    while (i < n && EstBlanc16(s[i])) ++i;
    const size_t debutUnite = i;
    while (i < n && Contient(FMasqueUnites, s[i])) ++i;
    const std::string unite = VersUtf8(s.substr(debutUnite, i - debutUnite));
    bool fermee = false;
    while (i < n && (EstBlanc16(s[i]) || s[i] == u')')) fermee = s[i++] == u')' || fermee;
    if (fermee && i < n) return caractereInattendu(i);
    groupeLu = true;
    if (!unite.empty() && EgalesSansCasse(unite, FUniteHeures)) {
      if (avecHeures || avecMinutes) return erreur({});
      avecHeures = true;
      heures = nombre;
      continue;
    }
    if (separateur != std::u16string::npos) return caractereInattendu(separateur);
    if (unite.empty() || EgalesSansCasse(unite, FUniteMinutes)) {
      if (avecMinutes) return erreur({});
      if (nombre >= 60)
        return erreur(
            Format(FormateursDuree_RS_NombreDeMinutesIncorrect_D, {static_cast<int64_t>(std::min(nombre, 1e18))}));
      avecMinutes = true;
      minutes = nombre;
      continue;
    }
    if (!FUniteMinutes.empty())
      return erreur(Format(FormateursDuree_RS_UniteInconnue_SSS, {unite, FUniteHeures, FUniteMinutes}));
    return erreur(Format(FormateursDuree_RS_UniteInconnue_SS, {unite, FUniteHeures}));
  }
  if (!groupeLu) return erreur({});
  const double total = heures * 60 + minutes;
  ADuree = TypeDuree::DepuisNombre(signe == u"-" ? -total : total, 1440);
  return {};
}

// ---- Decimal hours

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie()) return {};
  char tampon[400];
  auto [ptr, ec] = std::to_chars(tampon, tampon + sizeof(tampon), ADuree.EnNombre(24), std::chars_format::fixed, 2);
  std::string texte(tampon, ec == std::errc() ? ptr : tampon);
  if (texte == "-0.00") texte = "0.00";
  size_t p = texte.find('.');
  if (p != std::string::npos) texte.replace(p, 1, ParametresRegionaux().SeparateurDecimal);
  return texte;
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const std::string& AChaine,
                                                                                   TypeDuree& ADuree) const {
  double heures = 0;
  if (!LireReelSysteme(AChaine, heures)) {
    ADuree = TypeDuree(std::numeric_limits<double>::quiet_NaN());
    return CreerRef<TErreurChaineEnDuree>(AChaine, std::string());
  }
  ADuree = TypeDuree::DepuisNombre(heures, 24);
  return {};
}

// ---- Field formatter and conversions

TFormateurDureeEnHeuresEtMinutes FormateurDureeChamp() {
  return TFormateurDureeEnHeuresEtMinutes(std::string(TCustomTime::SeparateurHeure()), std::string(),
                                          ParametresRegionaux().SeparateurMilliers);
}

TypeDuree ChaineEnDuree(const std::string& AChaine) {
  TypeDuree duree;
  TRef<TErreurChaineEnDuree> erreur = FormateurDureeChamp().TryChaineEnDuree(AChaine, duree);
  if (erreur) throw EConvertError(erreur->GetTexte());
  return duree;
}

TypeDuree ChaineEnDureeDef(const std::string& AChaine, TypeDuree ADefaut) {
  TypeDuree duree;
  TRef<TErreurChaineEnDuree> erreur = FormateurDureeChamp().TryChaineEnDuree(AChaine, duree);
  return erreur ? ADefaut : duree;
}

}  // namespace korvo
