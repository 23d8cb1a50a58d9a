// SaisirPortDansRectangle: the port entry of the publication and connection screens: an in-place entry of at most 30
// characters over a rectangle of a control (Enter or Tab validates, Escape cancels), blanks removed, the port judged
// for its protocol (JugerSaisiePort) with its message shown. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "bases/TypesServeur.h"

class QWidget;

namespace korvo {

// False when another entry was in progress (it is ended), when cancelled, or when the port is refused; else true
// and ATexte the port as typed (blanks removed). AToucheValidation: the key that ended the entry.
bool SaisirPortDansRectangle(QString& ATexte, TypeDefinitionProtocole AProtocole, QWidget* AControle,
                             const QRect& ARect, bool ASansAvertissementReserve,
                             TypeToucheDeValidation* AToucheValidation = nullptr);

// The key asks to go on to the next field (Enter or Tab forward).
bool ToucheContinuer(TypeToucheDeValidation ATouche);

}  // namespace korvo
