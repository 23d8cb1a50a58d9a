// The planning of the iCalendar export tests: two teachers, a class and its TD, two rooms, three courses, a
// cancellation, a vacation and a single holiday, hour labels every half hour from 8h00, TZ=Europe/Paris, a test
// clock; and the checks of a calendar text by the calendar library and by python3-icalendar.
#pragma once

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuseauEssai.h"
#include "PlanningImpressionEssai.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {

struct TPlanningICal {
  static constexpr int32_t kPlacesJour = 22;

  TPlanningICal() {
    for (int32_t p = 0; p < kPlacesJour; ++p) {
      p_.Base->ParametresLibelleHeure->SetHoraire(H_Debut, p, Libelle(8 * 60 + 30 * p));
      p_.Base->ParametresLibelleHeure->SetHoraire(H_Fin, p, Libelle(8 * 60 + 30 * (p + 1)));
    }
    Maths = Matiere("Mathématiques");
    Histoire = Matiere("Histoire");
    Prof1 = p_.Ressource(Professeur, "Martin", "MRT", "Anne");
    Prof2 = p_.Ressource(Professeur, "Durand", "DRD", "Paul");
    SetIdentifiant(Prof1, "PRF-001");
    Classe3A = p_.Ressource(Classe, "3A");
    Td = p_.Ressource(TD, "Groupe 1");
    p_.P.Partie(p_.P.Partition(Classe3A, "Langues"), Td);
    Salle1 = p_.Ressource(Salle, "Salle 101");
    Salle2 = p_.Ressource(Salle, "Labo");
    // Monday 8h30-9h30, weeks 3 and 5.
    Cours1 = Cours(1, 2, {3, 5}, Maths);
    for (uint32_t r : {Prof1, Classe3A, Salle1}) p_.P.Affecter(Cours1, r);
    // Tuesday 10h00-11h00, week 3: both teachers, the TD, the laboratory.
    Cours2 = Cours(kPlacesJour + 4, 2, {3}, Histoire);
    for (uint32_t r : {Prof1, Prof2, Td, Salle2}) p_.P.Affecter(Cours2, r);
    // Wednesday 14h00-15h30, weeks 2 to 4, the second teacher alone.
    Cours3 = Cours(2 * kPlacesJour + 12, 3, {2, 3, 4}, Maths);
    p_.P.Affecter(Cours3, Prof2);
    Motif = p_.Base->XiMotifAnnulation->CreerArticle(TypeMotifAnnulation{0, "Grève", false});
    TypeAnnulationCours a;
    a.NumeroCours = Cours1;
    a.DomaineAnnulation = TypeDomaine::Semaine(4);
    a.Place = 1;
    a.Duree = 2;
    a.NumeroMatiere = Maths;
    a.NumeroTypologie = p_.Base->XiTypologieCours->NumeroTypologieParDefaut;
    a.NumeroPonderation = a.NumeroPonderationT2 = p_.Base->XiPonderation->NumeroPonderationParDefaut;
    a.NumeroMotifAnnulation = Motif;
    a.DateAnnulation = EncoderDateHeure(2026, 9, 1, 10, 0, 0, 0);
    Annulation = p_.Base->XiAnnulationCours->CreerArticle(a);
    p_.Base->XiRelationAnnulationCoursRessource->CreerArticle(
        TypeRelationAnnulationCoursRessource{0, Annulation, Prof1, TypeDomaine::Semaine(4)});
    // A vacation from before the first week into week 2, and a single holiday in week 5 (Tuesday 29 September).
    Vacances = p_.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, EncoderDate(2026, 8, 20), EncoderDate(2026, 9, 9)});
    Ferie = p_.Base->XiJourFerie->CreerArticle(TypeJourFerie{0, EncoderDate(2026, 9, 29), EncoderDate(2026, 9, 29)});
  }

  static std::string Libelle(int32_t AMinutes) {
    const int32_t h = (AMinutes / 60) % 24, m = AMinutes % 60;
    char t[16];
    std::snprintf(t, sizeof t, "%dh%02d", h, m);
    return t;
  }

  uint32_t Matiere(const std::string& ANom) {
    const uint32_t n = p_.P.Matiere(ANom);
    TypeMatiere m = *p_.Base->XiMatiere->Contenu(n);
    m.EstPublie = true;
    p_.Base->XiMatiere->Modifier(n, m);
    return n;
  }

  void SetIdentifiant(uint32_t ARessource, const std::string& AIdentifiant) {
    TypeRessource r = *p_.Base->XiRessource->Contenu(ARessource);
    r.Identifiant = AIdentifiant;
    p_.Base->XiRessource->Modifier(ARessource, r);
  }

  uint32_t Cours(int32_t APlace, int32_t ADuree, std::initializer_list<int32_t> ASemaines, uint32_t AMatiere) {
    TypeDomaine d;
    for (int32_t s : ASemaines) d = d + TypeDomaine::Semaine(s);
    const uint32_t n = p_.P.Cours(Pose, APlace, ADuree, d, CoursSimple, AMatiere);
    TypeCours c = *p_.Base->XiCours->Contenu(n);
    c.DateModif = EncoderDateHeure(2026, 8, 25, 9, 15, 0, 0);
    p_.Base->XiCours->Modifier(n, c);
    return n;
  }

  TFuseauEssai Fuseau{"Europe/Paris"};
  TPlanningImpression p_;
  uint32_t Maths = 0, Histoire = 0, Prof1 = 0, Prof2 = 0, Classe3A = 0, Td = 0, Salle1 = 0, Salle2 = 0;
  uint32_t Cours1 = 0, Cours2 = 0, Cours3 = 0, Motif = 0, Annulation = 0, Vacances = 0, Ferie = 0;
  // Thursday 1 October 2026, 12:00:00 UTC.
  static constexpr std::time_t kHorloge = 1790856000;
};

inline std::string LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The error properties the calendar library finds in the text, as texts; empty for a conforming calendar.
inline std::vector<std::string> ErreursICal(const std::string& ATexte) {
  std::vector<std::string> erreurs;
  icalcomponent* c = icalparser_parse_string(ATexte.c_str());
  if (c == nullptr) return {"texte illisible"};
  auto visiter = [&](icalcomponent* AComposant, auto& AVisiter) -> void {
    for (icalproperty* p = icalcomponent_get_first_property(AComposant, ICAL_XLICERROR_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(AComposant, ICAL_XLICERROR_PROPERTY))
      erreurs.push_back(icalproperty_get_xlicerror(p));
    for (icalcomponent* e = icalcomponent_get_first_component(AComposant, ICAL_ANY_COMPONENT); e != nullptr;
         e = icalcomponent_get_next_component(AComposant, ICAL_ANY_COMPONENT))
      AVisiter(e, AVisiter);
  };
  visiter(c, visiter);
  icalcomponent_free(c);
  return erreurs;
}

// python3-icalendar's reading of a file: "<events> <longest line in octets>" then each SUMMARY on its line.
inline std::string LectureIcalendar(const std::filesystem::path& AFichier) {
  const std::filesystem::path script = AFichier.string() + ".py";
  {
    std::ofstream s(script);
    s << "import sys, icalendar\n"
         "data = open(sys.argv[1], 'rb').read()\n"
         "cal = icalendar.Calendar.from_ical(data)\n"
         "ev = [c for c in cal.walk() if c.name == 'VEVENT']\n"
         "print(len(ev), max(len(l) for l in data.split(b'\\r\\n')))\n"
         "for e in ev:\n"
         "    print(repr(str(e.get('SUMMARY', ''))))\n";
  }
  // Debian's interpreter, where python3-icalendar is installed.
  const std::string commande = "/usr/bin/python3 '" + script.string() + "' '" + AFichier.string() + "' 2>&1";
  std::string sortie;
  if (FILE* f = popen(commande.c_str(), "r")) {
    char tampon[4096];
    size_t n = 0;
    while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
    pclose(f);
  }
  std::filesystem::remove(script);
  return sortie;
}

}  // namespace korvo::tests
