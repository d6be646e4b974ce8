#pragma once

/// What a block is made of: that sets its strength and the sound of its breaking.
enum class Substance { brick, concrete, glass, hay, metal, stone, wood };
