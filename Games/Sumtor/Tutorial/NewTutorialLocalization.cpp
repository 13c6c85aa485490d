/*
 * Holds the tutorial's wording as fixed tables of string literals and picks one by language code.
 * The tutorial manager walks the chosen table with a running index, so a text is tied to its step
 * by its position and not by a key. The languages therefore have to keep the same order, and a
 * text put in or taken out moves those after it to other steps.
 */
#include "Games/Sumtor/Tutorial/NewTutorialLocalization.h"

namespace Sumtor {

// Neighbouring literals with no comma between them join into one entry, as the two lines of the
// third text do. A lost comma would join two texts and leave a null pointer in the last slot.
const NewTutorialLocalization::Texts NewTutorialLocalization::InfoPanelTextES = {
    "El <color=yellow>objetivo</color> del juego es <color=yellow>sumar 21</color> en cada columna",
    "Por cada columna que <color=yellow>sumes 21</color> obtendrás 400 puntos",
    "Ten en cuenta que 10, J, Q y K valen 10, por lo que con un <color=yellow>11 tienes bastante posibilidad de "
    "obtener 21</color>",
    "Aprovéchate del <color=yellow>botón Deshacer</color> si te equivocas o si la siguiente carta condiciona el juego",
    "Coloca <color=yellow>5 cartas</color> en la misma casilla sin pasar de 21 y obtendrás 600 puntos",
    "Hay <color=yellow>2 J Wild por partida</color>, colócalas en cualquier casilla y obtendrás 200 puntos",
    "Combina las diferentes jugadas para <color=yellow>obtener más puntos</color>",
    "Si te pasas de 21 <color=yellow>3 veces</color>, la partida finalizará. Si no te pasas nunca obtendrás "
    "<color=yellow>100 puntos de bonificación</color>",
    "Combina las jugadas de forma sucesiva y obtendrás bonus <color=yellow>cada vez más altos</color> por cada "
    "combinación",
    "Estas combinaciones son <color=yellow>la clave de la victoria</color>",
    "Juega rápido, cada segundo que te sobre te dará <color=yellow>10 puntos</color>",
};

const NewTutorialLocalization::Texts NewTutorialLocalization::InfoPanelTextEN = {
    "The <color=yellow>goal</color> of the game is to <color=yellow>get 21</color> in each column",
    "For each column you <color=yellow>get 21</color> you will get 400 points",
    "Keep in mind that 10, J, Q and K adds 10 points, so if you sum <color=yellow>11 you will have a good chance of "
    "getting 21</color>",
    "Take advantage of <color=yellow>the undo button</color> if you make a mistake or if the next card conditions "
    "the game",
    "Place <color=yellow>5 cards</color> in the same square without exceeding 21 and you will get 600 points",
    "There are <color=yellow>2 J Wild per game</color>, place them in any column and you will get 200 points",
    "Combine the different moves <color=yellow>to obtain more points</color>",
    "If you exceed 21 <color=yellow>3 times</color>, the game will end. If you never go over you will get "
    "<color=yellow>100 bonus points</color>",
    "Combine the plays in succession and you will get <color=yellow>higher and higher</color> bonuses for each "
    "combination.",
    "These combinations are <color=yellow>the key to victory</color>",
    "Play fast, every extra second will give you <color=yellow>10 points</color>.",
};

// Copies the pointers, so both names share the same English literals.
const NewTutorialLocalization::Texts NewTutorialLocalization::InfoPanelTextFR = InfoPanelTextEN;

// The comparison is exact: "es" gives Spanish, "es-MX" gives English. The reference is to a static
// table, which lasts as long as the program.
const NewTutorialLocalization::Texts& NewTutorialLocalization::TextsFor(const std::string& languageCode) {
    return languageCode == "es" ? InfoPanelTextES : InfoPanelTextEN;
}

}  // namespace Sumtor
