#include "serialisation/Valeurs/FormatDateFrancais.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <cctype>
#include <cstdio>

#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

namespace {

std::string Chiffres(int32_t valeur, int largeur) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%0*d", largeur, valeur);
  return tampon;
}

}  // namespace

std::string FormaterDateFrancaise(std::string_view AMotif, TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0, ms = 0;
  DecoderDate(ADate, annee, mois, jour);
  DecoderHeure(ADate, heures, minutes, secondes, ms);
  std::string texte;
  bool apresHeure = false;
  size_t i = 0;
  while (i < AMotif.size()) {
    const char c = AMotif[i];
    if (c == '"' || c == '\'') {
      const size_t fin = AMotif.find(c, i + 1);
      const size_t arret = fin == std::string_view::npos ? AMotif.size() : fin;
      texte.append(AMotif.substr(i + 1, arret - i - 1));
      i = arret == AMotif.size() ? arret : arret + 1;
      continue;
    }
    const char l = MinusculeAscii(c);
    size_t n = 1;
    if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 'n' || l == 's' || l == 'z')
      while (i + n < AMotif.size() && MinusculeAscii(AMotif[i + n]) == l) ++n;
    switch (l) {
      case 'd':
        if (n <= 2)
          texte += Chiffres(jour, static_cast<int>(n));
        else
          texte += TMethodesCalendrier::JourPlateformeToStr(JourDeLaSemaine(ADate), n > 3);
        apresHeure = false;
        break;
      case 'm':
        if (apresHeure && n <= 2) {
          texte += Chiffres(minutes, static_cast<int>(n));
        } else if (n <= 2) {
          texte += Chiffres(mois, static_cast<int>(n));
        } else {
          texte += TMethodesCalendrier::StrNumeroMoisEnFrancais(mois, n > 3, false);
        }
        apresHeure = false;
        break;
      case 'y':
        texte += n <= 2 ? Chiffres(annee % 100, 2) : Chiffres(annee, 4);
        apresHeure = false;
        break;
      case 'h':
        texte += Chiffres(heures, n >= 2 ? 2 : 1);
        apresHeure = true;
        break;
      case 'n':
        texte += Chiffres(minutes, n >= 2 ? 2 : 1);
        apresHeure = false;
        break;
      case 's':
        texte += Chiffres(secondes, n >= 2 ? 2 : 1);
        apresHeure = false;
        break;
      case 'z':
        texte += Chiffres(ms, n >= 3 ? 3 : 1);
        apresHeure = false;
        break;
      case '/':
        texte += '/';
        break;
      case ':':
        texte += ':';
        break;
      default:
        texte += c;
        break;
    }
    i += n;
  }
  return texte;
}

}  // namespace korvo
